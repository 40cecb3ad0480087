#include <gmock/gmock.h>

#include <ranges>

#include "app/framing.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/base/screen.h"
#include "platform/reflect/json.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "simulator/phone.h"
#include "tests/support/menu/in_app_menu.h"
#include "tests/support/touch/touch.h"

namespace quorva {
namespace {

using InAppMenu = test::InAppMenu;

TEST_F(InAppMenu, TheKindsAndTheirNodesFitOnAPhonesScreen) {
  for (const auto& [width, height] : {std::pair(360, 640), {720, 1280}}) {
    Start(width, height);
    EXPECT_THAT(Titles("Kinds"), testing::ElementsAre("Animals", "Face", "Performers", "Places"));
    for (const std::string& kind : Titles("Kinds")) {
      const Vec2 point = test::ScreenPointOf(Label(kind));
      EXPECT_TRUE(point.x > 0 && point.x < width && point.y > 0 && point.y < height) << kind << " is off the screen";
    }
    EXPECT_THAT(Titles("OneDepth"), testing::ElementsAre("Puppy", "Elephant", "Giant cat"));
    Press(Label("Face"));
    EXPECT_THAT(Titles("OneDepth"), testing::Contains("Party mask"));
    Picture(fmt::format("face-{}x{}", width, height));
    player.reset();
  }
}

TEST_F(InAppMenu, EveryFirstLevelNodeOfTheSampleMenuIsListedUnderOneKind) {
  Start(360, 640);
  std::vector<std::string> listed, sample;
  for (const std::string& kind : Titles("Kinds")) {
    Press(ButtonOf("Kinds", kind));
    std::ranges::copy(Titles("OneDepth"), std::back_inserter(listed));
  }
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  for (const Json& node : menu["NodeDataset"].AsArray()) {
    if (node["depth"].AsInteger() == 1) sample.push_back(node["title"].AsString());
  }
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(sample));
}

Color ColorOf(Ref<SceneObject> button) { return button->GetComponent<UiImage>()->color; }

// The open content's row is marked as the open tab is, with the row of its parent, until it closes; and a row that
// is listed anew starts at its beginning, wherever the one before was dragged to.
TEST_F(InAppMenu, TheOpenContentsRowIsMarkedAndANewListStartsAtItsBeginning) {
  Start(720, 1280);
  const Color plain = ColorOf(ButtonOf("OneDepth", "Elephant"));
  EXPECT_EQ(ColorOf(ButtonOf("OneDepth", "Puppy")), plain);
  Press(ButtonOf("OneDepth", "Puppy"));
  RunUntil([] { return !!ButtonOf("TwoDepth", "Red sweater"); }, "the puppy's row");
  Run(3);
  EXPECT_EQ(ColorOf(ButtonOf("OneDepth", "Puppy")), ColorOf(ButtonOf("Kinds", "Animals")));
  EXPECT_NE(ColorOf(ButtonOf("OneDepth", "Puppy")), plain);
  EXPECT_EQ(ColorOf(ButtonOf("TwoDepth", "Red sweater")), plain);
  Run(90);  // As a person waits for the puppy to land.
  Press(SceneObject::Find("MainUI/Close"));
  RunUntil([] { return !ButtonOf("TwoDepth", "Red sweater"); }, "closing the puppy");
  EXPECT_EQ(ColorOf(ButtonOf("OneDepth", "Puppy")), plain);

  Press(ButtonOf("OneDepth", "Puppy"));
  RunUntil([] { return !!ButtonOf("TwoDepth", "Wave"); }, "the puppy's row");
  Run(90);  // As a person waits for the puppy to land.
  Press(ButtonOf("TwoDepth", "Wave"));
  RunUntil([] { return ColorOf(ButtonOf("TwoDepth", "Wave")) != ColorOf(ButtonOf("TwoDepth", "Ball")); },
           "the wave's mark");
  EXPECT_NE(ColorOf(ButtonOf("OneDepth", "Puppy")), plain) << "the parent of the open content";
  RunUntil([] { return !SceneObject::Find("LoadingScreen"); }, "the wave");

  // Both rows run off the screen, so that a row left where a drag took it would stay there.
  Press(ButtonOf("Kinds", "Performers"));
  const Ref<RectTransform> row = SceneObject::Find("OneDepth/Buttons")->GetComponent<RectTransform>();
  row->SetAnchoredPosition({-200, row->AnchoredPosition().y});  // As a drag leaves it.
  Run(10);
  ASSERT_FLOAT_EQ(row->AnchoredPosition().x, -200);
  Press(ButtonOf("Kinds", "Face"));
  Run(10);
  EXPECT_FLOAT_EQ(row->AnchoredPosition().x, 0);
}

// The in-app host reports the room that its own rows take at the top and the bottom, as a phone's host does, so that
// a content that keeps clear of those areas keeps clear of the host's buttons.
TEST_F(InAppMenu, TheHostsOwnButtonsLieInTheAreasThatItReports) {
  for (const auto& [width, height] : {std::pair(360, 640), {720, 1280}}) {
    Start(width, height);
    Press(ButtonOf("OneDepth", "Puppy"));
    RunUntil([] { return !!ButtonOf("TwoDepth", "Red sweater"); }, "the puppy's row");
    const auto top = static_cast<float>(height - core::ResizingUIForNotch::NativeTopUIpx());
    const auto bottom = static_cast<float>(core::ResizingUIForNotch::NativeBottomUIpx());
    EXPECT_GT(top, 0.8f * static_cast<float>(height)) << "the top area leaves a content the most of the screen";
    int buttons = 0;
    for (const Ref<Control> button : SceneObject::Find("MainUI")->GetComponentsInChildren<Control>()) {
      const Ref<RectTransform> rect = button->GetComponent<RectTransform>();
      const auto [low, high] = rect->ScreenExtent(button->GetComponentInParent<Canvas>()->EventCamera());
      EXPECT_TRUE(low.y >= top || high.y <= bottom)
          << button->Owner()->Name() << " from " << low.y << " to " << high.y << " of " << height;
      ++buttons;
    }
    EXPECT_GT(buttons, 10);
    player.reset();
  }
}

/// Where the box's corners fall in the main camera's picture, in clip space: from -1 to 1 across and up the screen;
/// none if one is behind the camera.
std::optional<std::array<Vec2, 8>> Seen(const Bounds& box) {
  const Ref<Camera> camera = Camera::Main();
  const Mat4 worldToClip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
  std::array<Vec2, 8> seen;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? box.Max().x : box.Min().x, (i & 2) ? box.Max().y : box.Min().y,
                      (i & 4) ? box.Max().z : box.Min().z);
    const glm::vec4 clip = worldToClip * glm::vec4(corner, 1);
    if (clip.w <= 0) return std::nullopt;
    seen[i] = Vec2(clip) / clip.w;
  }
  return seen;
}

/// Whether every corner of the box is in the main camera's picture.
bool WholeInView(const Bounds& box) {
  const auto seen = Seen(box);
  return seen &&
         std::ranges::all_of(*seen, [](Vec2 corner) { return std::abs(corner.x) <= 1 && std::abs(corner.y) <= 1; });
}

/// Whether the box's middle is seen in the middle third of the band between the host's rows at the top and the foot,
/// rather than behind the one or the other.
bool AmidTheHostsRows(const Bounds& box) {
  const auto seen = Seen(box);
  if (!seen) return false;
  const auto height = static_cast<float>(Screen::Height());
  const float low = 2 * static_cast<float>(core::ResizingUIForNotch::NativeBottomUIpx()) / height - 1;
  const float high = 1 - 2 * static_cast<float>(core::ResizingUIForNotch::NativeTopUIpx()) / height;
  const auto [bottom, top] = std::ranges::minmax(*seen | std::views::transform([](Vec2 corner) { return corner.y; }));
  const float middle = (bottom + top) / 2;
  return std::abs(middle - (low + high) / 2) <= (high - low) / 6;
}

// A subject that stands taller than the phone's first view is seen whole between the host's rows once it has landed,
// and the phone goes back where it was held when the content closes.
TEST_F(InAppMenu, TheWindowFramesATallSubjectWholeAndPutsThePhoneBackAfterwards) {
  Start(720, 1280);
  const Vec3 held = simulator::Phone::Get().Settings().camera.position;
  Press(ButtonOf("OneDepth", "Giant cat"));
  RunUntil([] { return app::DrawnBounds("Giant(Clone)").has_value(); }, "the giant");
  Run(3);
  EXPECT_FALSE(WholeInView(*app::DrawnBounds("Giant(Clone)"))) << "the first view holds it whole already";
  RunUntil([] { return WholeInView(*app::DrawnBounds("Giant(Clone)")); }, "the whole giant in view", 10);
  RunUntil([] { return AmidTheHostsRows(*app::DrawnBounds("Giant(Clone)")); }, "the giant amid the host's rows", 2);
  EXPECT_TRUE(WholeInView(*app::DrawnBounds("Giant(Clone)")));
  EXPECT_NE(simulator::Phone::Get().Settings().camera.position, held);
  Press(SceneObject::Find("MainUI/Close"));
  RunUntil([] { return !app::DrawnBounds("Giant(Clone)"); }, "closing the giant");
  Run(3);
  EXPECT_EQ(simulator::Phone::Get().Settings().camera.position, held);
}

}  // namespace
}  // namespace quorva
