/*
 * Checks the bridge between the bus and the host application in both directions. The first tests
 * send bus events and compare the host call that comes of each, then make host calls and compare
 * the resulting event, with its arguments written out as text. A long random run throws odd texts
 * at the bridge's methods and then checks that an ordinary visit still works. The Java tests stand
 * on a fixture of their own, with a Java host and a bus, and add the bridge component themselves
 * where they need it.
 */
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "platform/video/media_player.h"
#include "shell/bridge/android_native_bridge.h"
#include "shell/bridge/android_permissions.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/jvm/jvm.h"

namespace quorva::shell {
namespace {

using namespace core::Channel;
using Bus = core::MessageCustomer_Base;
using Bridge = ShellTest;
using testing::ElementsAre;

// Each row pairs an event and its argument with the exact text of the host call, so a call too
// many fails just as a missing one does. An empty text means that the host must hear nothing: the
// value 9, cast into the status enum, brings no call, and neither does a download progress of "1".
// An absent argument shows as null, and so does the true of Cb_OnSpawnSuccess.
TEST_F(Bridge, EachEventReachesTheHostInItsOwnForm) {
  const std::tuple<core::EventAddress, Value, std::string> cases[] = {
      {C_Native::Cb_SetNativeUIStatus, core::ENativeUIStatus::ShowOnlyTop_UI, "SetNativeUIStatus(ST)"},
      {C_Native::Cb_SetNativeUIStatus, static_cast<core::ENativeUIStatus>(9), ""},
      {C_Native::Cb_QELDownloadProgress, "1", ""},
      {C_Native::Cb_ContentSoundOn, {}, ""},
      {C_Native::Cb_ContentEnterRequire, "x", "OnContentEnterRequire(x)"},
      {C_Native::Cb_ContentAnchorDestroy, "x", "OnContentDestroyAnchor()"},
      {C_Native::Cb_ToggleNodeCancel, "7", "OnToggleNodeCancel(7)"},
      {C_Native::Cb_EditTextInput, {}, "OnEditTextInput(null)"},
      {C_Native::Cb_OnSpawnSuccess, true, "OnSpawnSuccess(null)"},
      {C_Native::Cb_OnShowProgress, 1, "OnShowProgress()"},
      {C_Native::Cb_OnHideProgress, 1, "OnHideProgress()"},
      {C_Native::Cb_OnContentActivate, 1, "OnContentActivate()"},
      {C_Native::Cb_OnContentDeactivate, 1, "OnContentDeactivate()"},
      {C_Photography::Cb_EndPhotoCapture, "a.jpg", "OnEndPhotoCapture(a.jpg)"},
      {C_Photography::Cb_EndPhotoCapture, {}, "OnEndPhotoCapture(null)"},
      {C_Photography::Cb_EndStartRecording, 1, "OnEndStartRecording()"},
      {C_Photography::Cb_SuccessStopRecording, "a.mp4", "OnSuccessStopRecording(a.mp4)"},
      {C_Photography::Cb_FailStopRecording, 1, "OnFailStopRecording()"},
      {C_Photography::Cb_EndResolutionChange, core::CameraResolutionMode::Square, "OnEndResolutionChange()"},
      {C_Photography::Cb_SuccessCancelRecording, 1, "OnSuccessCancelRecording()"},
      {C_Photography::Cb_FailCancelRecording, 1, "OnFailCancelRecording()"},
      {C_Photography::Cb_GetQuorvaFolderPath, "/d", "OnGetQuorvaFolderPath(/d)"},
      {C_Photography::Cb_SuccessDeleteAllMediaFiles, 1, "OnSuccessDeleteAllMediaFiles()"},
      {C_Photography::Cb_FailDeleteAllMediaFiles, 1, "OnFailDeleteAllMediaFiles()"},
  };
  for (const auto& [event, argument, call] : cases) {
    Bus::ImmediateSendEventMessage(event, argument);
    EXPECT_EQ(Settle(0), call);
  }
  // The answer is stored under "guide_title" while the request asks for "Guide_Title", so the key
  // must be lowered on its way to the host. The language is lowered on its way back, from "KR" to
  // "kr", but "Hello" keeps its capital.
  host->Answer("OnGetGlobalText", "guide_title", "Hello");
  host->Answer("OnGetSystemLanguage", {}, "KR");
  EXPECT_EQ(Bus::SendUniqueEventMessage<std::string>(C_Native::Req_U_GlobalText, "Guide_Title"), "Hello");
  EXPECT_EQ(Bus::SendUniqueEventMessage<std::string>(C_Native::Req_U_SystemLanguage), "kr");
}

// A node of type A is entered first because the button calls name a type before the first #:
// "A#child" passes on "child", while "B#child" yields no event. Malformed texts are dropped whole,
// such as a progress without its second field or a toggle that ends in "maybe".
TEST_F(Bridge, EachCallBecomesItsEvent) {
  StartBase();
  Enter(Node("A", "1"));
  const std::tuple<std::string, std::string, core::EventAddress, std::string> cases[] = {
      {"ContentQELDownloadProgress", "n,0.5,x", C_Native::Cb_QELDownloadProgress, "n 0.5 "},
      {"ContentQELDownloadProgress", "n", C_Native::Cb_QELDownloadProgress, "nothing"},
      {"ApplicationPause", "", C_Native::Cb_ApplicationPause, "n "},
      {"ContentPause", "x", C_Native::Cb_OnContentPause, ""},
      {"ContentUnPause", "", C_Native::Cb_OnContentUnPause, ""},
      {"ContentARCameraPause", "", C_ARCamera::Req_ARSessionPause, "? "},
      {"ContentARCameraStart", "", C_Native::Cb_ContentSoundOn, ""},
      {"ContentSoundOff", "", C_Native::Cb_ContentSoundOff, ""},
      {"ContentARObjectDestroy", "", C_ContentEvent::Cb_ContentObjectDestroy, "-1 "},
      {"SetEditTextInput", "hi", C_Native::Cb_SetEditTextInput, "hi "},
      {"CancelEditTextInput", "", C_Native::Cb_CancelEditTextInput, ""},
      {"NativeTessikEvent", "minimap", C_Native::Cb_SetNativeTessikEvent, "minimap "},
      {"NativeNormalBtn", "A#child", C_Native::Cb_NativeNormalBtn, "child "},
      {"NativeNormalBtn", "B#child", C_Native::Cb_NativeNormalBtn, "nothing"},
      {"NativeToggleBtn", "A#child#Y", C_Native::Cb_NativeToggleBtn, "child true "},
      {"NativeToggleBtn", "A#child#maybe", C_Native::Cb_NativeToggleBtn, "nothing"},
      {"NativeToggleBtn", "A#child", C_Native::Cb_NativeToggleBtn, "nothing"},
      {"ChangeVideoQuality", "High", C_Photography::Req_ChangeVideoQuality, "High "},
      {"PhotoCapture", "", C_Photography::Req_PhotoCapture, ""},
      {"StartRecording", "2", C_Photography::Req_StartRecording, "2 "},
      {"StopRecording", "", C_Photography::Req_StopRecording, ""},
      {"CancelRecording", "", C_Photography::Req_CancelRecording, ""},
      {"SetFullScreen", "", C_Photography::Req_SetFullScreen, ""},
      {"SetSquareScreen", "", C_Photography::Req_SetSquareScreen, ""},
      {"GetQuorvaFolderPath", "", C_Photography::Req_GetQuorvaFolderPath, ""},
      {"DeleteAllMediaFiles", "", C_Photography::Req_DeleteAllMediaFiles, ""},
  };
  for (const auto& [method, argument, event, payload] : cases) {
    // Made anew for each row and before the call, so it holds the messages of that row and none
    // from an earlier one.
    const test::BusRecorder recorder({event});
    Call(method, argument);
    Step(3);
    // Tells silence from an event without arguments: the first reads "nothing", the second stays
    // empty. Each argument is followed by a space, and one that is neither float, bool nor string
    // becomes "?", so "A#child#Y" ends up as "child true ".
    std::string heard = recorder.messages.empty() ? "nothing" : "";
    for (const Value& value : recorder.messages.empty() ? Arguments() : recorder.Last(event)) {
      heard += value.Is<float>()  ? fmt::format("{} ", value.As<float>())
               : value.Is<bool>() ? fmt::format("{} ", value.As<bool>())
                                  : value.Or<std::string>("?") + " ";
    }
    EXPECT_EQ(heard, payload) << method << " " << argument;
  }
  // Depends on the order of the rows: ContentARCameraStart switches the sound on, and
  // ContentSoundOff, further down, switches it off again.
  EXPECT_EQ(AudioListener::Volume(), 0);
  Call("SetNativeTopUIArea", "80");
  // This text holds no number and must leave the 80 of the call before it in place.
  Call("SetNativeTopUIArea", "many");
  EXPECT_EQ(core::ResizingUIForNotch::NativeTopUIpx(), 80);
}

// The calls alternate between muting and unmuting, so from the second on each must change what the
// one before it left, and a call that did nothing would fail. The listener's volume and the
// players' mute are separate states, hence the two checks.
TEST_F(Bridge, TheSoundSwitchAlsoMutesTheMediaPlayers) {
  StartBase();
  const std::pair<const char*, bool> calls[] = {{"ContentSoundOff", true},
                                                {"ContentSoundOn", false},
                                                {"ContentARCameraPause", true},
                                                {"ContentARCameraStart", false}};
  for (const auto& [method, muted] : calls) {
    Call(method);
    EXPECT_EQ(MediaPlayer::IsGlobalMute(), muted) << method;
    EXPECT_EQ(AudioListener::Volume(), muted ? 0 : 1) << method;
  }
}

TEST_F(Bridge, AnyCallsWithAnyTextsLeaveItWorking) {
  const std::vector<MethodInfo>& calls = DescriptionOf<NativeBridge>().methods;
  // Guards the literal 43 in the draw below. With another count the draw would miss methods or
  // index past the end.
  ASSERT_EQ(calls.size(), 43u);
  const NativeNodeInfo good = Node("A", "1", {Publish("fox", {"Fur"})});
  NativeNodeInfo climbing = Node("B", "2", {Publish("owl", {"Wing"})});
  // Three steps up from a folder two levels inside the data folder end right beside it, at the
  // path that the last check of this test looks for. The id in the record climbs as well as that
  // of the entry.
  climbing.qelList[0].qelId = climbing.qelList[0].pdInfo->id = "../../../escaped";
  // The good node stands twice among the 23 texts, which doubles its chance of being drawn. The
  // text with a zero inside is built with its length, since the literal alone would end at the
  // zero.
  const std::string texts[] = {"",
                               "y",
                               "n",
                               "develop",
                               "product",
                               "null",
                               "{}",
                               "[]",
                               "#",
                               "A#b#y",
                               "..#..",
                               "-2147483648",
                               "1,nan",
                               "\xFF\xFE",
                               std::string("a\0b", 3),
                               std::string(9000, '['),
                               R"({"NodeDataset": [null, {"qelList": [null, {"qelId": "fox", "pdInfo": {}}]}]})",
                               R"({"result": {"resultCode": "200", "infoList": [{"id": "fox"}]}})",
                               Dataset({good, climbing}),
                               ToJson(good).Dump(),
                               ToJson(good).Dump(),
                               ToJson(climbing).Dump(),
                               ToJson(Node("Lost", "3")).Dump()};
  // 43 methods and 23 texts make 989 pairs, so 12,000 draws give each about twelve turns on
  // average. Roughly one call in five is followed by a frame, so several calls often land in the
  // same frame and can overlap work in progress.
  for (int i = 0; i < 12'000; ++i) {
    Call(std::string(calls[Random::Range(0, 43)].name), texts[Random::Range(0, static_cast<int>(std::size(texts)))]);
    if (Random::Value() < 0.2f) Step();
  }
  // The random calls can leave a stream running, so the manager must first come to rest. The visit
  // that follows uses the id "fresh", which none of the texts holds, so its story cannot stem from
  // the random run.
  Call("ContentUnload", "n");
  ASSERT_TRUE(
      StepUntil([] { return QuorvaARManager::Instance->MainStreamStatus() == EContentStreamType::_WaitEvent; }));
  StartBase();
  Settle(200);
  story.clear();
  EXPECT_THAT(Visit(Node("A", "fresh", {Publish("elk", {"Antler"})})), testing::HasSubstr("ready:fresh Antler start;"));
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path().parent_path() / "escaped"));
}

// Fixture with a Java host. Members are built in the order of their declaration, so the host
// exists before the bus starts.
class JavaBridge : public test::SceneTest {
 protected:
  test::JavaHost host{"shell_test"};
  Ref<SceneObject> bus = test::StartBus();
};

// The failing event is sent first and no frame runs between the two, so "front" in what Java heard
// shows that the second callback ran although the first had thrown. The exception must surface as
// an error that names its event.
TEST_F(JavaBridge, AJavaExceptionEndsOnlyItsCallback) {
  Register<AndroidNativeBridge>();
  SceneObject::Create("Bridge")->AddComponent<AndroidNativeBridge>();
  Step();
  Bus::SendEventMessage(C_Native::Cb_NodeEventFail, "1");
  Bus::SendEventMessage(C_Native::Cb_CameraDirectionChanged, true);
  Step(2);
  EXPECT_EQ(Bus::SendUniqueEventMessage<std::string>(C_Native::Req_U_SystemLanguage), "");
  EXPECT_EQ(JavaClass(AndroidNativeBridge::kJavaClass).Get<JavaString>("heard"), "ready front ");
  EXPECT_THAT(Join(TakeErrors(), "\n"), testing::HasSubstr("registered by the customer [C_Native/Cb_NodeEventFail]"));
}

TEST_F(JavaBridge, PermissionsAreAskedForOnlyIfOneIsMissing) {
  using enum EPermissionType;
  std::string outcome;
  // The bar marks the moment at which CheckPermission returned: text before it came from a
  // callback run inside the call, text after it from the frame stepped next. The exchange empties
  // the outcome for the next check.
  const auto check = [&](std::vector<EPermissionType> permissions) {
    PermissionCheckManager::CheckPermission(
        permissions, [&] { outcome += "allow "; }, [&](const auto& denied) { outcome += EnumName(denied.at(0)); });
    outcome += "| ";
    Step();
    return std::exchange(outcome, "");
  };
  EXPECT_EQ(check({CAMERA}), "allow | ");
  // With the microphone missing, the answer comes a frame later and both callbacks run, the
  // allowing one first, then the denying one with MICROPHONE at the head of its list. The camera
  // alone was answered inside the call.
  EXPECT_EQ(check({MICROPHONE, CAMERA}), "| allow MICROPHONE");
}

}  // namespace
}  // namespace quorva::shell
