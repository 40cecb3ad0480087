/*
 * Runs the whole player against a local content cloud and works its menu, by mouse in a virtual
 * display or by simulated taps when headless. A test calls Start once, then alternates clicks with
 * RunUntil, which runs frames until the wanted object, label or log line is there. A switch makes
 * the cloud answer with 503, and one test brings its own menu data.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>

#include "app/player.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "core/bus/message_customer.h"
#include "hosttest/menu/unity_ui_bridge.h"
#include "platform/assets/resources.h"
#include "platform/host/java.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/ui_image.h"
#include "samples/cloud/content_cloud.h"
#include "samples/video/trail_video.h"
#include "shell/bridge/trail_host.h"
#include "shell/driver/orvant_browser_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/touch/touch.h"
#include "tests/support/virtual_display.h"

namespace quorva::test {
namespace {

/// The whole player on its menu, with a cloud that can be cut off.
class Menu : public testing::Test {
 protected:
  // The cloud's switch is in place before the player can send a request, and the display exists
  // before a window opens on it. A null ownMenu keeps the player's usual menu.
  void Start(bool inWindow, const Json& ownMenu = {}) {
    cloud.Intercept([this](const samples::ServerRequest&, samples::ServerAnswer& answer) {
      if (cutOff) answer = {.status = 503};
    });
    if (inWindow) display.emplace();
    player.emplace(app::Options{.headless = !inWindow,
                                .data = data.Path(),
                                .cloud = cloud.Url(),
                                .width = 360,
                                .height = 640,
                                .frameTime = 0.033f});
    if (!ownMenu.IsNull()) {
      // Going up twice from own/samples/nodes.json gives the folder own. The scene already up was
      // built before this folder was added, so it is taken down, its resources are unloaded and
      // the menu is loaded again.
      Resources::AddFolder(data.Write("own/samples/nodes.json", ownMenu.Dump()).parent_path().parent_path());
      for (const Ref<SceneObject> root : Scene::Current().Roots()) DestroyImmediate(root);
      Resources::UnloadUnused();
      LoadScene(Resources::Require<SceneAsset>("scenes/menu"));
    }
    RunUntil([] { return shell::OrvantBrowserManager::Instance->QelSizeNodeTree && !Shown("LoadingScreen"); });
    Run(10);
  }

  void Run(int frames) {
    while (frames-- > 0) player->RunFrame();
  }

  // The condition is tried before a frame is run, so one that already holds costs no frame.
  void RunUntil(const std::function<bool()>& condition) {
    // What it waits for may come from another thread (a download), so the wait is in real time, not in frames.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60); !condition(); Run(1)) {
      if (std::chrono::steady_clock::now() > end) Fail("it does not happen");
    }
  }

  static Ref<SceneObject> Shown(std::string_view name) { return SceneObject::Find(name); }

  static Ref<Text> Label(std::string_view text) {
    const std::vector<Ref<Text>> labels = Scene::Current().FindAll<Text>();
    // The whole text must match and the first match wins. Null means that there is no such label,
    // which tests use to see that a row is gone.
    const auto label = std::ranges::find(labels, text, [](Ref<Text> one) { return one->text; });
    return label == labels.end() ? nullptr : *label;
  }

  void Click(Ref<SceneThing> element) {
    Run(2);
    if (!display) return Tap(element);
    // Screen points count from the bottom but the window's from the top, so y is flipped by the
    // height of 640 set in Start: 600 becomes 40. %1 is the window that the search found.
    const Vec2 point = ScreenPointOf(element);
    display->Act(
        fmt::format("search --name Quorva mousemove --window %1 {:.0f} {:.0f} click 1", point.x, 640 - point.y));
    // The click arrives as a window event, so frames must run before it takes effect.
    Run(10);
  }

  void Confirm(std::string_view message) {
    RunUntil([&] { return !!Label(message); });
    Click(Shown("Confirm"));
    RunUntil([] { return !Shown("Popup"); });
  }

  // Members are destroyed from last to first, so the player ends before the display, cloud and
  // data folder that it uses.
  LogCapture log;
  TempFolder data;
  // Atomic, so that a test may flip it while the cloud's handler reads it.
  std::atomic<bool> cutOff = false;
  samples::ContentCloud cloud{InstallationPath() / "samples/products"};
  std::optional<VirtualDisplay> display;
  std::optional<app::Player> player;
};

TEST_F(Menu, ByMouseThePetLandsMovesAndIsCaptured) {
  Start(true);
  EXPECT_FALSE(Label("Ball"));
  Click(Label("Puppy"));
  RunUntil([] { return !!Shown("LandingEffect"); });
  Click(Label("Ball"));
  RunUntil([&] { return log.Contains("OnStartMotion : ball"); });

  Click(Shown("Photo"));
  Confirm("Photo Capture Success!!");
  // The first click starts the recording and the second stops it. The folder must then hold two
  // files, the photo and the video.
  Click(Shown("Record"));
  Run(20);
  Click(Shown("Record"));
  Confirm("Video Recording Success!!");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "QUORVA"), {}), 2);

  Click(Label("Elephant"));
  RunUntil([] { return Label("Trumpet") && !Label("Ball"); });
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Menu, ClosingAContentTakesItsRowsAwayAndTheOpenTabIsMarked) {
  Start(false);
  const auto marked = [](std::string_view kind) {  // Unlike a tab that is never opened.
    const auto fill = [](Ref<Text> label) { return label->GetTransform()->Parent()->GetComponent<UiImage>()->color; };
    // Text and background must both differ, so a half-marked tab counts as not marked.
    return Label(kind)->color != Label("Places")->color && fill(Label(kind)) != fill(Label("Places"));
  };
  EXPECT_TRUE(marked("Animals"));
  EXPECT_FALSE(marked("Face"));

  Click(Label("Puppy"));
  RunUntil([] { return !!Shown("LandingEffect"); });
  // Held by reference, because a search by label could not tell a destroyed row from a hidden one.
  const Ref<SceneObject> ball = Label("Ball")->Owner();
  Click(Shown("MainUI/Close"));
  RunUntil([] { return !Label("Ball"); });
  Run(1);
  EXPECT_FALSE(ball) << "the row is destroyed, not only hidden";
  EXPECT_FALSE(Shown("TwoDepth"));
  EXPECT_TRUE(Label("Puppy"));

  Click(Label("Face"));
  EXPECT_TRUE(marked("Face"));
  EXPECT_FALSE(marked("Animals"));
}

TEST_F(Menu, WithoutTheCloudThePopupShowsAndTheMenuStillWorks) {
  // Set before Start, so the node tree that Start waits for has to come without the cloud.
  cutOff = true;
  Start(false);
  Click(Label("Puppy"));
  Confirm("[Error] QEL Download Fail");
  EXPECT_FALSE(Shown("QELPopup"));

  cutOff = false;
  // The same node is clicked again: a failed download must not leave it unusable.
  Click(Label("Puppy"));
  RunUntil([] { return !!Shown("LandingEffect"); });
}

TEST_F(Menu, ADefaultChildIsLoadedInItsParentsPlaceAndListsTheThirdLevel) {
  // Pets lists no content of its own, but its child Dog is marked to load by default, so a click
  // on Pets lands Dog's. Wave has Dog as its parent.
  Start(false, Json::Parse(R"({"NodeDataset": [
    {"id": "pets", "title": "Pets", "depth": 1, "type": "AN2", "isLoadDefault": "N"},
    {"id": "dog", "parentId": "pets", "title": "Dog", "depth": 2, "type": "AN2", "isLoadDefault": "Y",
     "qelList": [{"qelId": "puppy", "qelTag": "Main QEL"}]},
    {"id": "wave", "parentId": "dog", "title": "Wave", "depth": 3, "type": "AN2-MOT", "isOverlap": "Y",
     "qelList": [{"qelId": "puppy_wave", "qelTag": "Main QEL"}]}]})"));
  Click(Label("Pets"));
  RunUntil([] { return !!Shown("LandingEffect"); });
  EXPECT_TRUE(Label("Dog"));
  const Ref<Text> wave = Label("Wave");
  Click(wave);
  RunUntil([&] { return log.Contains("OnStartMotion : wave"); });
  EXPECT_TRUE(wave) << "a third-level node leaves its level as it is";
}

TEST_F(Menu, TheTrailsTutorialIsClosedAtOnceAndItsVideoPlaysOnTheHostsScreen) {
  Start(false);
  trail::BugaksanManager::Instance();
  const JavaObject host = JavaClass(shell::TrailHost::kHostClass).New();
  host.Call("onOpenContentTutorial", std::string("FNW-UFO"));
  EXPECT_FALSE(trail::BugaksanManager::GetTutorialCompleted("FNW-UFO"));  // A host answers in a later frame.
  Run(1);
  EXPECT_TRUE(trail::BugaksanManager::GetTutorialCompleted("FNW-UFO"));
  EXPECT_FALSE(trail::BugaksanManager::GetTutorialCompleted("FNW-DOG"));

  // The intro's end of a scene without a video leaves the camera in view.
  host.Call("onIntroComplete", std::string("FNW-NAR"), std::string());
  Run(3);
  EXPECT_FALSE(Shown("HostVideo"));

  const std::filesystem::path video = data / "ridge.mp4";
  WriteFile(video, samples::TrailVideoMp4());
  host.Call("onIntroComplete", std::string("FNW-VID"), video.string());
  const auto picture = [] { return Shown("HostVideo/Picture")->GetComponent<RawImage>(); };
  // The order of the conditions matters: picture() looks inside HostVideo and cannot be called
  // before that exists.
  RunUntil([&] { return Shown("HostVideo") && picture()->texture; });
  const AssetRef<Texture> texture = picture()->texture;
  EXPECT_NEAR(Shown("HostVideo/Picture")->GetComponent<AspectRatioFitter>()->aspectRatio,
              static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()), 1e-4f);
  // 150 frames of 0.033 seconds make nearly five seconds.
  Run(5 * 30);  // Past its end, its last picture stays.
  EXPECT_TRUE(Shown("HostVideo"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Menu, TheProgressBarIsOnlyForTheChosenNodeAndStaysInBounds) {
  Start(false);
  Click(Label("Puppy"));
  RunUntil([] { return !!Label("Ball"); });
  // Sends the progress message directly and reads the bar, with -1 for no popup.
  const auto fill = [](const char* id, double total) {
    core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_Native::Cb_QELDownloadProgress, id, 2, total, 1.0,
                                                          2.0, 0.25f);
    return Shown("QELPopup") ? Shown("QELPopup/Fill")->GetComponent<UiImage>()->fillAmount : -1;
  };
  // The other node comes first, as a popup opened for puppy could still be there later. A total of
  // 0 must give 0.25, the last value sent, and 2 out of a total of 1 must stop at 1.
  EXPECT_EQ(fill("elephant", 3), -1);
  EXPECT_EQ(fill("puppy", 3), 0.5f);
  EXPECT_EQ(fill("puppy-ball", 0), 0.25f);
  EXPECT_EQ(fill("puppy", 1), 1);
}

}  // namespace
}  // namespace quorva::test
