#include <gmock/gmock.h>

#include "app/player.h"
#include "platform/base/text.h"
#include "platform/media/image.h"
#include "platform/render/graphics.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "shell/driver/orvant_browser_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/touch/touch.h"

namespace quorva::test {
namespace {

/// The whole player on its in-app menu, without a window, at a phone's size.
class InAppMenu : public testing::Test {
 protected:
  void Start(int width, int height) {
    player.emplace(app::Options{
        .headless = true, .data = data.Path(), .width = width, .height = height, .frameTime = 1.0f / 30, .seed = 3});
    RunUntil(
        [] { return shell::OrvantBrowserManager::Instance->QelSizeNodeTree && !SceneObject::Find("LoadingScreen"); });
    Run(10);
  }

  void Run(int frames) {
    while (frames-- > 0) player->RunFrame();
  }

  void RunUntil(const std::function<bool()>& condition, std::string_view what = "it", double seconds = 60) {
    for (const double end = Time::Unscaled() + seconds; !condition(); Run(1)) {
      if (Time::Unscaled() > end) Fail("{} does not happen within {} s", what, seconds);
    }
  }

  static Ref<Text> Label(std::string_view text) {
    const std::vector<Ref<Text>> labels = Scene::Current().FindAll<Text>();
    const auto label = std::ranges::find(labels, text, [](Ref<Text> one) { return one->text; });
    return label == labels.end() ? nullptr : *label;
  }

  /// The labels of a level's buttons, in their order.
  static std::vector<std::string> Titles(std::string_view level) {
    std::vector<std::string> titles;
    const Ref<SceneObject> buttons = SceneObject::Find(fmt::format("{}/Buttons", level));
    if (!buttons || !buttons->ActiveInHierarchy()) return titles;
    for (const Ref<Transform> button : buttons->GetTransform()->Children()) {
      titles.push_back(button->Child(0)->GetComponent<Text>()->text);
    }
    return titles;
  }

  void Press(Ref<SceneThing> element) {
    ASSERT_TRUE(element);
    Run(2);
    Tap(element);
    Run(3);
  }

  void Confirm(std::string_view message) {
    RunUntil([&] { return !!Label(message); }, message);
    Press(SceneObject::Find("Confirm"));
    RunUntil([] { return !SceneObject::Find("Popup"); }, "closing the popup");
  }

  void Picture(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::current_path() / "menu";
    std::filesystem::create_directories(folder);
    WriteFile(folder / (name + ".png"), EncodePng(Graphics::Screenshot()));
  }

  LogCapture log;
  TempFolder data;
  std::optional<app::Player> player;
};

TEST_F(InAppMenu, TheKindsAndTheirNodesFitOnAPhonesScreen) {
  for (const auto& [width, height] : {std::pair(360, 640), {720, 1280}}) {
    Start(width, height);
    EXPECT_THAT(Titles("Kinds"), testing::ElementsAre("Animals", "Face", "Performers", "Places"));
    for (const std::string& kind : Titles("Kinds")) {
      const Vec2 point = ScreenPointOf(Label(kind));
      EXPECT_TRUE(point.x > 0 && point.x < width && point.y > 0 && point.y < height) << kind << " is off the screen";
    }
    EXPECT_THAT(Titles("OneDepth"), testing::ElementsAre("Puppy", "Elephant", "Giant cat"));
    Press(Label("Face"));
    EXPECT_THAT(Titles("OneDepth"), testing::Contains("Party mask"));
    Picture(fmt::format("face-{}x{}", width, height));
    player.reset();
  }
}

}  // namespace
}  // namespace quorva::test
