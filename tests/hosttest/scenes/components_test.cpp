/*
 * Runs scenes on a simulated phone and checks their popups, log lines, objects and calls to a
 * host. The replay tests mostly write a scene that overrides fields of ContentTestManager, then
 * confirm its popups in the order they appear; a local server hands out the bundles. The other
 * tests spawn small objects from JSON and drive them with taps, mouse input, messages or emitted
 * events.
 */
#include <gmock/gmock.h>

#include "app/register_types.h"
#include "app/scripted_host.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "hosttest/demos/cube.h"
#include "hosttest/demos/small_demos.h"
#include "hosttest/permissions/ios_permission_requester.h"
#include "platform/assets/bundle.h"
#include "platform/assets/resources.h"
#include "platform/input/input_feed.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "samples/cloud/local_server.h"
#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::test {
namespace {

using hosttest::iOSPermissionRequester;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class HostTest : public PhoneTest {
 protected:
  HostTest() {
    app::RegisterTypes();
    core::ResizingUIForNotch::SetNativeBottomUIpx(100);
    // The leading slash is cut off because joining a path with an absolute one drops the left
    // side: "/puppy.bundle" would be looked for at the root of the disk.
    server.Route("/*", [](const samples::ServerRequest& request) {
      return samples::ServerAnswer::File(InstallationPath() / "generated/samples/bundles" / request.path.substr(1));
    });
  }

  /// The pet's replay scene, with these fields of its manager changed.
  void Replay(std::string_view fields) {
    // The fields are pasted in as raw JSON after a comma, so they must be whole members with no
    // comma at either end. An empty string would leave the object malformed.
    AddResource("replay.json", fmt::format(R"({{"$type": "SceneAsset", "template": "scenes/replay_pet", "children": [
      {{"find": "Replay", "components": [{{"$type": "ContentTestManager", {}}}]}}]}})",
                                           fields));
    LoadScene(Resources::Require<SceneAsset>("replay"));
  }

  // Gives a single member for Replay, so another can follow after a comma. Its 1500000 bytes are
  // the 1.5 MB that a popup shows.
  std::string RemoteCatalog(std::string_view file) {
    return fmt::format(
        R"("catalog": {{"bundles": [{{"file": "v1", "url": "{}/{}", "size": 1500000, "labels": ["puppy"]}}]}})",
        server.Url(), file);
  }

  // Reads the message before the tap, while the popup is still there to be searched. Calls in a
  // row step through a chain of popups, and the returned messages let a test check their order.
  std::string ConfirmPopup() {
    if (!StepUntil([] { return !!SceneObject::Find("Popup"); })) Fail("no popup shows");
    EXPECT_FALSE(SceneObject::Find("LoadingScreen"));
    const std::string message = Get<Text>("Message")->text;
    Step();
    Tap(Named("Confirm"));
    return message;
  }

  // An absence cannot be waited for, so a second passes in which a late success would reach the
  // log.
  void ExpectEndWithoutContent() {
    StepSeconds(1);
    EXPECT_FALSE(SceneObject::Find("LoadingScreen"));
    EXPECT_FALSE(log.Contains("Content Load Success!!"));
  }

  samples::LocalServer server;
};

TEST_F(HostTest, AReplaySceneLandsThePetFromTheShippedCatalog) {
  LoadScene(Resources::Require<SceneAsset>("scenes/replay_pet"));
  EXPECT_EQ(ConfirmPopup(), "AssetBundle 다운로드를 완료 하였습니다.");
  ASSERT_TRUE(StepUntil([] { return !!SceneObject::Find("LandingEffect"); }));
  EXPECT_TRUE(log.Contains("Content Load Success!!"));
  TakeErrors();  // There is no host to give texts, and no capture rig to give its shape.
}

TEST_F(HostTest, AReplayAsksBeforeItDownloadsAndKeepsOnlyTheNamedObjects) {
  Replay(RemoteCatalog("puppy.bundle") + R"(, "useVOPNameFilter": ["puppy_poses", "pup"])");
  EXPECT_THAT(ConfirmPopup(), HasSubstr("업데이트 크기: 1.5 MB"));
  EXPECT_THAT(ConfirmPopup(), HasSubstr("완료"));
  EXPECT_TRUE(StepUntil([&] { return log.Contains("VOP Count: 1"); }));
  TakeErrors();
}

TEST_F(HostTest, AReplayWhoseObjectsCannotBeHadEnds) {
  // Three popups follow: the question, the failed download and the failed load.
  Replay(RemoteCatalog("absent.bundle"));
  ConfirmPopup();
  EXPECT_EQ(ConfirmPopup(), "AssetBundle 다운로드를 실패 하였습니다.");
  EXPECT_EQ(ConfirmPopup(), "리소스 로드에 실패하였습니다.");
  ExpectEndWithoutContent();
  TakeErrors();
}

TEST_F(HostTest, SoDoesOneWithoutATemplate) {
  Replay(R"("appContentProperty": {"m_ContentKey": "absent", "m_ARSettingData": ["ar/session_back"]})");
  ConfirmPopup();
  ASSERT_TRUE(StepUntil([&] { return log.Contains("Content Load Fail / error: "); }));
  ExpectEndWithoutContent();
  TakeErrors();
}

// Tries pairs of camera and microphone states, then the request that takes a list. The denied text
// is expected in the one row where both are refused; the other failing rows expect none.
TEST_F(HostTest, PermissionRequestsMarkAndReport) {
  const struct {
    const char *camera, *microphone;
    std::string outcome;
    bool cameraMarked, microphoneMarked;
    std::optional<std::string_view> denied;
  } cases[] = {
      {"Granted", "Granted", "success", false, false, {}},
      {"GrantedWhenAsked", "GrantedWhenAsked", "success", true, true, {}},
      {"Denied", "Denied", "fail", true, true, "iOS.permission.CAMERA&RECORD_AUDIO"},
      {"GrantedWhenAsked", "Denied", "fail", true, false, {}},
      {"Denied", "Granted", "fail", false, true, {}},
      {"Granted", "GrantedWhenAsked", "success", true, false, {}},
  };
  Spawn(R"({"components": [{"$type": "iOSPermissionRequester"}]})");
  for (const auto& one : cases) {
    SCOPED_TRACE(fmt::format("{} {}", one.camera, one.microphone));
    // Stored settings are wiped so that nothing kept by one row reaches the next.
    Settings::DeleteAll();
    ChangePhone(
        fmt::format(R"({{"permissions": {{"camera": "{}", "microphone": "{}"}}}})", one.camera, one.microphone));
    std::string outcome;
    // Both callbacks append to the outcome, so a second report would show, for example as
    // "successsuccess".
    iOSPermissionRequester::Instance->StartTask(
        iOSPermissionRequester::RequestPermission([&] { outcome += "success"; }, [&] { outcome += "fail"; }));
    StepSeconds(0.5f);
    EXPECT_EQ(outcome, one.outcome);
    EXPECT_EQ(iOSPermissionRequester::IsCamRequested(), one.cameraMarked);
    EXPECT_EQ(iOSPermissionRequester::IsMicRequested(), one.microphoneMarked);
    EXPECT_EQ(iOSPermissionRequester::CheckPermissionDenied(), one.denied);
  }

  ChangePhone(R"({"permissions": {"camera": "GrantedWhenAsked", "microphone": "Denied"}})");
  std::vector<Permission> denied;
  // The camera is granted on asking, so of the two permissions just the microphone is reported as
  // refused.
  StartOwnerlessTask(iOSPermissionRequester::RequestPermission(
      {Permission::Microphone, Permission::Camera}, {}, [&](const std::vector<Permission>& list) { denied = list; }));
  StepSeconds(1);
  EXPECT_THAT(denied, ElementsAre(Permission::Microphone));
}

TEST_F(HostTest, ADownloadedMaskReplacesTheLastAndAnEmptyBundleFails) {
  const std::string mask = R"({"name": "Mask"})";
  Bundle::Write(dataFolder / "mask", {.assets = {{"mask", "mask.json"}}},
                {{"mask.json", Bytes(mask.begin(), mask.end())}});
  Bundle::Write(dataFolder / "empty", {}, {});
  // The fixture's server serves the installation folder, but these bundles are written to the data
  // folder.
  samples::LocalServer masks;
  masks.Route("/*",
              [&](const auto& request) { return samples::ServerAnswer::File(dataFolder / request.path.substr(1)); });
  const auto download = [&](const char* file) {
    return Spawn(fmt::format(
                     R"({{"components": [{{"$type": "RectTransform"}}, {{"$type": "Button", "interactable": false}},
      {{"$type": "ARMaskDemo"}}, {{"$type": "BundleDownload", "path": "{}/", "fileName": "{}", "button": ".", "demo": "."}}]}})",
                     masks.Url(), file))
        ->GetComponent<Button>();
  };
  const Ref<Button> good = download("mask"), empty = download("empty");
  // Waiting for both outcomes gives the next check its meaning: without the error in the
  // condition, the empty bundle might simply not have arrived yet.
  ASSERT_TRUE(StepUntil([&] { return good->interactable && log.Contains("error: "); }));
  EXPECT_FALSE(empty->interactable);
  good->onClick.Emit();
  // Both masks have the same name, so the first is held by reference. That turns false once its
  // object is destroyed, while a search by name finds the second.
  const Ref<SceneObject> first = Named("Mask(Clone)");
  good->onClick.Emit();
  Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(SceneObject::Find("Mask(Clone)"));
}

// The toy stands at x = 1 and the eye first settles 2 behind it. Scrolling then brings the
// distance to its limit of 3, so going 3 along the eye's view must reach the toy again, whatever
// the angle.
TEST_F(HostTest, TheOrbitKeepsItsDistanceAndTurnsWithTheRightButton) {
  Spawn(R"({"children": [{"name": "Toy", "position": [1, 0, 0]},
                         {"name": "Eye", "components": [{"$type": "CameraOrbit", "target": "Toy", "maxDist": 3}]}]})");
  StepSeconds(2);
  EXPECT_THAT(Get("Eye")->Position(), Near(Vec3(1, 0, -2), 0.01f));
  InputFeed::SetMouseButton(MouseButton::Right, true);
  // The input is set before the step that follows it. The mouse goes from 0 to 145 in steps of 5.
  for (int frame = 0; frame < 30; ++frame, Step()) {
    InputFeed::MoveMouse({frame * 5, 0});
    InputFeed::Scroll(-2);
  }
  StepSeconds(2);
  EXPECT_GT(Get("Eye")->Forward().x, 0.2f);
  EXPECT_THAT(Get("Eye")->Position() + Get("Eye")->Forward() * 3.0f, Near(kRight, 0.01f));
}

TEST_F(HostTest, TheCubeTellsTheHostOfTouchesOrShowsWhyNot) {
  Spawn(
      R"({"children": [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -3], "components": [{"$type": "Camera"}]},
    {"name": "Log", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
    {"name": "Cube", "components": [{"$type": "BoxCollider"}, {"$type": "Cube", "text": "Log"},
      {"$type": "MeshRenderer", "materials": [{"$type": "Material", "shader": "shaders/Unlit"}]}]}]})");
  Named("Cube")->SendMessage("ChangeColor", Value("blue"));
  EXPECT_EQ(Get<Renderer>("Cube")->OwnMaterial()->MainColor(), (Color{0, 0, 1, 1}));
  Named("Cube")->SendMessage("showHostMainWindow");
  EXPECT_THAT(Get<Text>("Log")->text, HasSubstr("blue\nException during showHostMainWindow\n"));

  std::vector<std::string> calls;
  // From here on there is a host. A call is kept as its method name followed by its arguments as a
  // JSON array.
  const app::ScriptedHost host(
      [&](const OutgoingCall& call) { calls.push_back(call.method + Json(call.arguments).Dump()); });
  // The first tap lands near a corner, beside the cube, and the second in the middle of the
  // screen, where the camera looks at it.
  Tap(Vec2(5, 5));
  Tap(Vec2(Screen::Width(), Screen::Height()) / 2.0f);
  EXPECT_THAT(calls, ElementsAre("setNativeTouchEventState[true]", "setNativeTouchEventState[false]"));
}

TEST_F(HostTest, TheSmallDemosWorkWhenAuthored) {
  // The button calls two methods by name on the object that carries the demos. Summer starts
  // inactive, so finding it active later shows that the click opened it.
  const Ref<SceneObject> demo =
      Spawn(R"({"components": [{"$type": "RectTransform"}, {"$type": "Text"}, {"$type": "VideoButton"},
      {"$type": "AppServicesTest"}, {"$type": "OpenSummer", "testOpen": "Summer"},
      {"$type": "Button", "onClick": [{"target": ".", "method": "OpenObject"}, {"target": ".", "method": "TestException"}]}],
    "children": [{"name": "Summer", "active": false}]})");
  std::string opened;
  // The callback has to be set before the click. It gets the full path, while the label shows the
  // last part.
  demo->GetComponent<hosttest::VideoButton>()->SetButton("films/dog.mp4",
                                                         [&](const std::string& path) { opened = path; });
  demo->GetComponent<Button>()->onClick.Emit();
  Step();
  EXPECT_EQ(opened, "films/dog.mp4");
  EXPECT_EQ(demo->GetComponent<Text>()->text, "dog.mp4");
  EXPECT_TRUE(Named("Summer")->ActiveSelf());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Quorva AR UnityTest"), HasSubstr("available")));
}

}  // namespace
}  // namespace quorva::test
