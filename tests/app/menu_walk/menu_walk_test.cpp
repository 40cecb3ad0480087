#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

#include "ar/session/ar_camera_manager.h"
#include "platform/base/error.h"
#include "platform/base/screen.h"
#include "platform/base/text.h"
#include "platform/host/host_calls.h"
#include "platform/media/image.h"
#include "platform/media/video_reader.h"
#include "platform/reflect/json.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/menu/in_app_menu.h"
#include "tests/support/pixels/pixels.h"

namespace quorva {
namespace {

using core::C_ARPlaneSpawn;
using core::C_Native;
using core::C_Photography;
using test::DifferingShare;

/// A node of the sample menu, as the walk needs it.
struct Node {
  std::string id, parentId, title;
  bool front = false;   ///< Its record asks for the front camera.
  bool broken = false;  ///< A sample made to fail, whose player must say so and go on.
  std::vector<std::string> packages;
};

std::vector<Node> SampleMenu() {
  std::vector<Node> nodes;
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  for (const Json& node : menu["NodeDataset"].AsArray()) {
    nodes.push_back({node["id"].AsString(), node["parentId"].IsNull() ? "" : node["parentId"].AsString(),
                     node["title"].AsString(), ToLower(node["camMode"].AsString()) == "f",
                     ToLower(node["title"].AsString()).find("broken") != std::string::npos});
    for (const Json& package : node["qelList"].AsArray()) nodes.back().packages.push_back(package["qelId"].AsString());
  }
  return nodes;
}

/// The trail's hub is a map drawn over a paused camera, with the photo cameras put away: its photos show the room
/// behind the map and its recordings end without a frame. Its scenes, which bring the camera back, are walked whole.
constexpr std::string_view kMapOverAPausedCamera = "trail";

/// Where the screen lies between the host's bar at its top and the menu's levels, in fractions of its height.
constexpr float kUnderTheBar = 0.1f, kAboveTheLevels = 0.6f;

/// What a user places and moves in the room, as an animal is, carries this tag.
constexpr std::string_view kPlacedSubject = "ManipulatorTarget";

/// The share of an animal's box in its photo that must differ from the room: what it draws, not the room around it.
constexpr float kAnimalInItsBox = 0.1f;

/// The box around what the placed subjects draw, as the AR camera sees them, in fractions of the picture from its top
/// left and clipped to it; empty if none is drawn there.
std::array<float, 4> PlacedSubjectsInView() {
  std::array<float, 4> box{1, 1, 0, 0};
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (!camera) return box;
  for (const Ref<Renderer> renderer : Scene::Current().FindAll<Renderer>()) {
    bool placed = false;
    for (Ref<Transform> up = renderer->GetTransform(); up && !placed; up = up->Parent()) {
      placed = up->Owner()->Tag() == kPlacedSubject;
    }
    if (!placed) continue;
    const Bounds bounds = renderer->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
      const Vec3 seen = camera->WorldToViewportPoint(bounds.center + sign * bounds.Extents());
      if (seen.z <= 0) continue;
      box = {std::min(box[0], seen.x), std::min(box[1], 1 - seen.y), std::max(box[2], seen.x),
             std::max(box[3], 1 - seen.y)};
    }
  }
  for (float& side : box) side = std::clamp(side, 0.0f, 1.0f);
  return box;
}

/// The trail's frame shows nothing over the room until one of its stickers is chosen, as the walk does next. Photo,
/// record, flip and back still work.
constexpr std::string_view kShowNothingYet[] = {"trail-frm"};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSampleOnly = true;  ///< The sanitizer build walks the first node of each kind only.
#else
constexpr bool kSampleOnly = false;
#endif

/// Each node of one kind of content in turn, as a user meets it: chosen on the menu, watched, photographed, filmed,
/// seen through the other camera and back, and left with the back button; a node's children while it plays, and then
/// back to the menu.
class MenuWalk : public test::InAppMenu, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    // The walk looks at what a content adds to the room and at its controls, not at the full-size picture: the phone
    // has a quarter of the pixels of the default screen at its density (360 x 640), and the kinds that show no thin
    // details a sixteenth (180 x 320 at half that density, the same layout). The face's stickers, a moustache a few
    // pixels tall at the smaller size, differ from the room by little more than the least that counts there.
    if (std::string_view(GetParam()) == "Face") {
      Start(360, 640);
    } else {
      Start(180, 320, Screen::kDefaultDpi / 2);
    }
    bus.emplace(std::initializer_list<core::EventAddress>{
        C_Native::Cb_NodeEventSuccess, C_Native::Cb_NodeEventFail, C_Native::Cb_QELDownloadFail,
        C_Native::Cb_CameraDirectionChanged, C_Native::Cb_ContentBackButtonComplete,
        C_Native::Cb_ContentOutStreamComplete, C_Photography::Cb_EndPhotoCapture, C_Photography::Cb_EndStartRecording,
        C_Photography::Cb_SuccessStopRecording, C_Photography::Cb_FailStopRecording,
        C_Photography::Cb_SuccessCancelRecording, C_ARPlaneSpawn::Cb_ARSpawn, C_ARPlaneSpawn::Cb_ARPlaneSpawn});
    std::filesystem::create_directories(pictures);
    // The bare room from both cameras, which the host turns to before any content has come.
    Spawn(true);
    frontRoom = Photo("room_front");
    Spawn(false);
    backRoom = Photo("room");
    roomScreen = Graphics::Screenshot();
  }

  void Spawn(bool front) {
    Mark();
    CallFromHost("InAppHost", "DefaultARCameraSpawn", front ? "y" : "n");
    Await(C_Native::Cb_CameraDirectionChanged, "the default camera");
    Run(30);
  }

  /// Runs frames until the bus has heard that many more of the event since `Mark`.
  void Await(const core::EventAddress& event, std::string_view what, int count = 1) {
    const int wanted = marks[event.eventKey.Text()] + count;
    RunUntil([&] { return bus->Count(event) >= wanted; }, what);
  }
  /// How many of the event the bus has heard since `Mark`.
  int Since(const core::EventAddress& event) { return bus->Count(event) - marks[event.eventKey.Text()]; }
  void Mark() {
    marks.clear();
    for (const auto& message : bus->messages) ++marks[message.address.eventKey.Text()];
  }

  bool Front() { return ar::ARCameraManager::ARCameraDir() == ar::EDeviceCameraDir::FrontFacing; }

  /// Turns to the other camera with the flip button, or finds it refused by a content made for one camera only;
  /// true if it turned.
  bool Flip() {
    constexpr std::string_view kRefusal = "This Content not support";
    const bool front = Front();
    Mark();
    const int refusals = log.Count(kRefusal);
    Press(SceneObject::Find("MainUI/Flip"));
    RunUntil(
        [&] {
          return bus->Count(C_Native::Cb_CameraDirectionChanged) > marks["Cb_CameraDirectionChanged"] ||
                 log.Count(kRefusal) > refusals;
        },
        "the camera's turn");
    Run(30);
    if (log.Count(kRefusal) > refusals) {
      EXPECT_EQ(Front(), front);
      return false;
    }
    EXPECT_EQ(bus->Last(C_Native::Cb_CameraDirectionChanged)[0].As<bool>(), !front);
    EXPECT_EQ(Front(), !front);
    return true;
  }

  /// Takes a photo with the shutter button, closes the popup that answers, and returns the photo.
  Image Photo(const std::string& name) {
    Mark();
    Press(SceneObject::Find("MainUI/Photo"));
    Await(C_Photography::Cb_EndPhotoCapture, "the photo of " + name);
    const std::string path = bus->Last(C_Photography::Cb_EndPhotoCapture)[0].As<std::string>();
    Confirm("Photo Capture Success!!");
    // The photo is kept for whoever looks into the walk as the player wrote it, not compressed again.
    CopyFile(path, pictures / (name + std::filesystem::path(path).extension().string()));
    return DecodeImage(ReadFile(path));
  }

  /// Records a clip of about a second and a half with the record button, and checks that it has its frames.
  void Film(const std::string& name) {
    Mark();
    Press(SceneObject::Find("MainUI/Record"));
    Await(C_Photography::Cb_EndStartRecording, "the start of the recording of " + name);
    Run(45);
    Press(SceneObject::Find("MainUI/Record"));
    Await(C_Photography::Cb_SuccessStopRecording, "the end of the recording of " + name);
    Confirm("Video Recording Success!!");
    VideoReader film(ReadFile(bus->Last(C_Photography::Cb_SuccessStopRecording)[0].As<std::string>()));
    int frames = 0;
    while (film.NextFrame()) ++frames;
    EXPECT_GE(frames, 30) << name;
  }

  /// Chooses a node's button on a level and waits for the content to answer; false if it failed to play.
  bool Choose(std::string_view level, const Node& node) {
    // A content that left by its back button took the rows below the first level with it: its parent lists them again.
    if (!ButtonOf(level, node.title) && level != "OneDepth") {
      const auto parent = std::ranges::find(menu, node.parentId, &Node::id);
      if (parent != menu.end()) Choose(level == "ThreeDepth" ? "TwoDepth" : "OneDepth", *parent);
      Run(30);
    }
    Mark();
    Press(ButtonOf(level, node.title));
    // A package that fails to download gets the host's popup and no answer to the node: the walk stops there, saying
    // so, rather than wait for an answer that cannot come.
    RunUntil(
        [&] {
          return Since(C_Native::Cb_NodeEventSuccess) > 0 || Since(C_Native::Cb_NodeEventFail) > 0 ||
                 Since(C_Native::Cb_QELDownloadFail) > 0;
        },
        "playing " + node.id, 120);
    if (Since(C_Native::Cb_QELDownloadFail) > 0) Fail("the package of {} does not download", node.id);
    const bool played = bus->Count(C_Native::Cb_NodeEventSuccess) > marks["Cb_NodeEventSuccess"];
    if (played) {
      EXPECT_EQ(bus->Last(C_Native::Cb_NodeEventSuccess)[0].As<std::string>(), node.id);
    }
    return played;
  }

  /// One node, chosen on its level while its parent plays. False if the content has put the host's bar away for its
  /// own interface, as a content that cannot be photographed does; then it is left with its own back button.
  bool Visit(std::string_view level, const Node& node) {
    SCOPED_TRACE(node.id);
    const bool played = Choose(level, node);
    EXPECT_TRUE(played) << node.id << " failed to play";
    Run(90);
    // What is still on its way to the floor is watched until it stands there, as its user waits for it.
    if (Since(C_ARPlaneSpawn::Cb_ARSpawn) > 0 && Since(C_ARPlaneSpawn::Cb_ARPlaneSpawn) == 0) {
      Await(C_ARPlaneSpawn::Cb_ARPlaneSpawn, "placing " + node.id);
      Run(15);
    }
    const Image screen = Graphics::Screenshot();
    WriteFile(pictures / (node.id + "_screen.png"), EncodePng(screen));
    if (!SceneObject::Find("MainUI")) {
      LeaveByItsOwnBackButton(node);
      return false;
    }
    if (node.id == kMapOverAPausedCamera) return true;
    // A content may hand its picture to the host, which shows it on a screen of its own, under the bar and out of
    // the photos; then that screen is what must differ from the room.
    const Ref<SceneObject> hostScreen = SceneObject::Find("HostVideo");
    const bool onHostScreen = hostScreen && hostScreen->ActiveInHierarchy();
    const float screenShare = DifferingShare(screen, roomScreen, 0, kUnderTheBar, 1, kAboveTheLevels);
    const Image photo = Photo(node.id);
    const float share = DifferingShare(photo, node.front ? frontRoom : backRoom);
    std::cout << node.id << ": " << (onHostScreen ? screenShare : share) << " of the "
              << (onHostScreen ? "host's screen" : "photo") << " differs from the room\n";
    EXPECT_EQ(Front(), node.front) << "the camera of " << node.id;
    // A broken sample shows nothing, by its making; the rest must still work over it.
    if (!node.broken && std::ranges::find(kShowNothingYet, node.id) == std::end(kShowNothingYet)) {
      EXPECT_GT(onHostScreen ? screenShare : share, 0.01f) << node.id << " shows nothing over the room";
    }
    if (std::string_view(GetParam()) == "Animals") ExpectAnAnimal(photo, node);
    Film(node.id);
    if (Flip()) {
      EXPECT_TRUE(Flip()) << "the camera does not turn back";
    }
    Mark();
    Press(SceneObject::Find("MainUI/Back"));
    Run(10);
    return true;
  }

  /// An animal's node shows the animal: a good part of the box around what it draws differs from the room in its photo
  /// (a fifth to a third, as measured). The share of the whole photo would count the sparkles and the shadows that come
  /// with a content, or the animal of a parent that has gone.
  void ExpectAnAnimal(const Image& photo, const Node& node) {
    const auto [left, top, right, bottom] = PlacedSubjectsInView();
    ASSERT_TRUE(left < right && top < bottom) << node.id << " shows no animal";
    const float share = DifferingShare(photo, node.front ? frontRoom : backRoom, left, top, right, bottom);
    std::cout << node.id << ": " << share << " of the animal's box differs from the room\n";
    EXPECT_GT(share, kAnimalInItsBox) << node.id << " does not show its animal";
  }

  void LeaveByItsOwnBackButton(const Node& node) {
    const std::vector<Ref<Text>> labels = Scene::Current().FindAll<Text>();
    const auto back = std::ranges::find_if(
        labels, [](Ref<Text> label) { return label->text == "Back" && label->Owner()->ActiveInHierarchy(); });
    ASSERT_NE(back, labels.end()) << node.id << " hides the host's bar and shows no back button of its own";
    Mark();
    Press(*back);
    Await(C_Native::Cb_ContentOutStreamComplete, "leaving " + node.id);
    RunUntil([] { return !!SceneObject::Find("MainUI"); }, "the host's bar coming back");
    Run(10);
  }

  const std::vector<Node> menu = SampleMenu();
  const std::filesystem::path pictures = std::filesystem::current_path() / "walk";
  std::optional<test::BusRecorder> bus;
  std::map<std::string_view, int> marks;
  Image backRoom, frontRoom, roomScreen;
};

TEST_P(MenuWalk, EveryNodeOfTheKindPlaysAndItsPhotoRecordFlipAndBackWork) {
  Press(ButtonOf("Kinds", GetParam()));
  const std::vector<std::string> titles = Titles("OneDepth");
  ASSERT_FALSE(titles.empty());
  for (const std::string& title : titles) {
    const auto top =
        std::ranges::find_if(menu, [&](const Node& node) { return node.parentId.empty() && node.title == title; });
    ASSERT_NE(top, menu.end()) << title;
    if (!Visit("OneDepth", *top)) continue;
    for (const Node& child : menu) {
      if (child.parentId != top->id) continue;
      // An item that its parent has put on already, such as its first sticker, comes off at the first choice.
      if (child.packages == top->packages) Choose("TwoDepth", child);
      if (!Visit("TwoDepth", child)) break;
      for (const Node& grandchild : menu) {
        if (grandchild.parentId == child.id) Visit("ThreeDepth", grandchild);
      }
    }
    Mark();
    Press(SceneObject::Find("MainUI/Close"));
    Await(C_Native::Cb_ContentOutStreamComplete, "closing " + top->id);
    Run(10);
    if (kSampleOnly) break;
  }
}

INSTANTIATE_TEST_SUITE_P(, MenuWalk, testing::Values("Animals", "Face", "Performers", "Places"),
                         [](const testing::TestParamInfo<const char*>& kind) { return std::string(kind.param); });

}  // namespace
}  // namespace quorva
