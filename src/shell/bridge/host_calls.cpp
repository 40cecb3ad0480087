/*
 * Takes the host's calls, whose arguments are all text, and hands them on to the AR flow, the
 * package driver, the sound and content functions or the bus. JSON goes through Parse or
 * ParseNode, pixel counts through ParsePixels and the buttons' "#" lists through
 * ParseButtonFields; each yields nothing for text it can't use, and the call then ends without
 * acting. No method returns a result: three of them answer through NotifyWithJson, and other news
 * reaches the host as bus events that Start has tied to Notify. The methods change no member of
 * the bridge, so what lasts between calls is kept by the flow, the driver and the other receivers.
 */
#include "core/ui/resizing_ui_for_notch.h"
#include "packages/orvant_browser.h"
#include "platform/base/screen.h"
#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "shell/bridge/native_bridge.h"
#include "shell/bridge/native_event_warpper.h"
#include "shell/flow/content_event_warpper.h"
#include "shell/flow/quorva_ar_manager.h"

namespace quorva::shell {
namespace {

using namespace core::Channel;
using Bus = core::MessageCustomer_Base;
using core::DevTool::SystemErrorLog;

// Flow and Driver look the instance up at each call, so the bridge holds no reference that could
// go stale. Instance must be set before the host calls, since both dereference it.
QuorvaARManager& Flow() { return *QuorvaARManager::Instance; }
OrvantBrowserManager& Driver() { return *OrvantBrowserManager::Instance; }

/// Nothing, after an error line under that category, unless the text is such a record.
template <class Record>
std::optional<Record> Parse(std::string_view json, std::string_view category) {
  // An exception from the parser stops here, so callers only test the optional and need no handler
  // of their own.
  try {
    return *ParseJson<Shared<Record>>(json, "the host's argument");
  } catch (...) {
    SystemErrorLog(category, CurrentErrorText());
    return std::nullopt;
  }
}

/// A node from the host, with its meta information completed.
std::optional<NativeNodeInfo> ParseNode(std::string_view json) {
  std::optional<NativeNodeInfo> node = Parse<NativeNodeInfo>(json, "NativeManager");
  // CompleteMetaInfo is a hook that may be unset; metaInfo then stays as the host sent it. The
  // three calls that take a single node all come through here, so the flow gets the same form from
  // each.
  if (node && NativeNodeInfo::CompleteMetaInfo) node->metaInfo = NativeNodeInfo::CompleteMetaInfo(node->metaInfo);
  return node;
}

std::optional<int> ParsePixels(const std::string& text) {
  const std::optional<int> pixels = ParseNumber<int>(text);
  if (!pixels) LogError("\"{}\" is not a number of pixels", text);
  return pixels;
}

/// Empty, after an error line, if there are fewer.
std::vector<std::string> ParseButtonFields(const std::string& text, std::size_t count) {
  // With a count of 2, "A#B#C" passes with three fields, of which the caller reads two, while "A"
  // fails. An empty result can't be taken for a good one, because the callers ask for 2 or 3
  // fields.
  std::vector<std::string> fields = Split(text, "#");
  if (fields.size() >= count) return fields;
  SystemErrorLog("NativeUIManager", "There is a problem with the string value. / value: {}", text);
  return {};
}

}  // namespace

void NativeBridge::UnityBaseStreamStart(Text serverType) {
  MethodLog(__func__, "ServerType: " + serverType);
  Flow().ARContent_BaseStreamStart(serverType);
}

void NativeBridge::ARAPIUpdateRequest() {
  MethodLog(__func__);
  Flow().ARAPIUpdate_Request();
}

void NativeBridge::GetQelNodeTree(Text json) {
  MethodLog(__func__);
  // Replaces the driver's tree as a whole; after a bad argument the former tree stays.
  if (const auto tree = Parse<NodeQELUpdateSizeDataset>(json, "NativeManager")) Driver().QelSizeNodeTree = tree->result;
}

void NativeBridge::ContentQELSizeCheck(Text json) {
  MethodLog(__func__);
  if (const auto nodes = Parse<NativeNodeInfoDataset>(json, "AndroidNativeManager"))
    Flow().ARContent_QELSizeCheck(*nodes);
}

void NativeBridge::ContentNodeSelect(Text json) {
  MethodLog(__func__);
  if (const auto node = ParseNode(json)) Flow().ARContent_NodeSelect(*node);
}

void NativeBridge::ContentQELDownload(Text json) {
  MethodLog(__func__);
  if (const auto node = ParseNode(json)) Flow().ARContent_QELDownload(*node);
}

void NativeBridge::ContentQELDownloadProgress(Text idAndProgress) {
  // The log has this shorter name, not the method's, so search for this text.
  MethodLog("ContentQELDownloadPro");
  const std::vector<std::string> fields = Split(idAndProgress, ",");
  const std::optional<float> progress = fields.size() >= 2 ? ParseNumber<float>(fields[1]) : std::nullopt;
  // "n7,0.5" posts the id "n7" with 0.5. Too few fields, a second field that is no number, an
  // infinity and a NaN are dropped without an error line. Start subscribes to this event too, so
  // the values also go to Notify as OnQELDownloadProgress.
  if (progress && std::isfinite(*progress))
    Bus::SendEventMessage(C_Native::Cb_QELDownloadProgress, fields[0], *progress);
}

void NativeBridge::ContentNodeEventSelect(Text json) {
  MethodLog(__func__);
  std::optional<NativeNodeInfo> node = ParseNode(json);
  if (!node) return;
  if (node->id.ends_with('p')) std::erase(node->id, 'p');  // The host marks a node's preview so.
  Flow().ARContent_NodeEventSelect(*node);
}

void NativeBridge::ContentUnload(Text isFront) {
  MethodLog(__func__, isFront);
  Flow().ARContent_ContentUnload(isFront);
}

void NativeBridge::ContentQELDelete(Text json) {
  // The result goes out when the driver runs this callback, so the bridge must not count on having
  // answered by the time the method returns.
  const auto answer = [this](const TargetQELListResult& result) {
    NotifyWithJson(HostCallback::OnContentQELDeleteResult, ToJson(result));
  };
  if (const auto nodes = Parse<NativeNodeInfoDataset>(json, "NativeBridge"))
    Driver().ARContentDeleteQEL(*nodes, {this, answer});
}

void NativeBridge::GetARContentLocalQELSize(Text json) {
  const auto request = Parse<LocalQELSizeRequest>(json, "NativeBridge");
  // Here the driver returns the sizes directly, so Notify has been called before this method
  // returns.
  if (request)
    NotifyWithJson(HostCallback::OnContentLocalQELSizeResult, ToJson(Driver().GetARContentLocalQELSize(*request)));
}

void NativeBridge::GetQel(Text productAndProducer) {
  const std::vector<std::string> fields = Split(productAndProducer, "#");
  // "P1#M2" asks for the product "P1" and the producer "M2". With fewer than two fields the call
  // ends with neither a log line nor an answer.
  if (fields.size() < 2) return;
  const auto installed = packages::OrvantBrowser::GetLocalProductInfoData(fields[0]);
  packages::ProductInfoData answer = installed ? *installed : packages::ProductInfoData();  // Not the registry's own.
  // A product that is not installed still gets an answer: a default record with "400" and the two
  // ids that were asked for, so the host can match it to its question.
  answer.resultCode = installed ? "200" : "400";
  answer.pdId = fields[0];
  answer.producerID = fields[1];
  NotifyWithJson(HostCallback::OnGetQelResult, ToJson(answer));
}

void NativeBridge::DefaultARCameraSpawn(Text isFront) {
  MethodLog(__func__, "isFront: " + isFront);
  // Lowered first, so "TRUE" and "true" reach the flow alike; ContentUnload passes its flag on as
  // it was sent.
  Flow().ARContent_DefaultARCameraSpawn(ToLower(isFront));
}

void NativeBridge::ContentSetARCameraDirectionToggle() {
  MethodLog(__func__);
  Flow().ARContent_ContentSetARCameraDirection();
}

void NativeBridge::ContentARCameraPause() {
  MethodLog(__func__);
  Flow().ARContent_ARCameraPause();
  // Pausing the camera also mutes the sound, as ContentSoundOff does.
  NativeEventWarpper::ContentSoundOff();
}

void NativeBridge::ContentARCameraStart() {
  MethodLog(__func__);
  Flow().ARContent_ARCameraStart();
  // Turns the sound on whatever it was before the pause: nothing remembers an earlier
  // ContentSoundOff, so a host that wants silence must send that again after this call.
  NativeEventWarpper::ContentSoundOn();
}

void NativeBridge::ContentSoundOn() {
  MethodLog(__func__);
  NativeEventWarpper::ContentSoundOn();
}

void NativeBridge::ContentSoundOff() {
  MethodLog(__func__);
  NativeEventWarpper::ContentSoundOff();
}

void NativeBridge::ContentPause() {
  MethodLog(__func__);
  NativeEventWarpper::ContentPause();
}

void NativeBridge::ContentUnPause() {
  MethodLog(__func__);
  NativeEventWarpper::ContentUnPause();
}

void NativeBridge::ApplicationPause(Text isPause) {
  MethodLog(__func__, "isPause: " + isPause);
  if (isPause.empty()) SystemErrorLog("NativeUIManager", "pause parameta is null");
  // An empty argument is logged but still posted, as "n", so listeners get an event in either case
  // and never an empty text.
  Bus::SendEventMessage(C_Native::Cb_ApplicationPause, isPause.empty() ? "n" : isPause);
}

void NativeBridge::ContentBackButton() {
  MethodLog(__func__);
  ContentEventWarpper::OnAppBackButton();
}

void NativeBridge::ContentARObjectDestroy() {
  MethodLog(__func__);
  Bus::SendEventMessage(C_ContentEvent::Cb_ContentObjectDestroy, "-1");
}

void NativeBridge::ContentSetPlaneMode() {
  MethodLog(__func__);
  // Only logs that the feature is no longer used; a host that still calls this changes nothing.
  LogInfo("ContentSetPlaneMode - 해당 기능은 더이상 사용되지 않습니다.");
}

void NativeBridge::ContentSetNoPlaneMode() {
  MethodLog(__func__);
  LogInfo("ContentSetNoPlaneMode - 해당 기능은 더이상 사용되지 않습니다.");
}

void NativeBridge::SetScreenSafeArea(Text pixels) {
  MethodLog(__func__, pixels);
  // The margin comes off the height alone: on a screen of 1080 by 2400, "80" gives a safe area of
  // 1080 by 2320. Text that is no number leaves the former area in place.
  const std::optional<int> margin = ParsePixels(pixels);
  if (margin)
    core::ResizingUIForNotch::SetScreenSafeAreaSize(Vec2(Screen::Width(), Screen::Height()) - Vec2(0, *margin));
}

void NativeBridge::SetNativeBottomUIArea(Text pixels) {
  MethodLog(__func__, pixels);
  if (const std::optional<int> height = ParsePixels(pixels)) core::ResizingUIForNotch::SetNativeBottomUIpx(*height);
}

void NativeBridge::SetNativeTopUIArea(Text pixels) {
  MethodLog(__func__, pixels);
  if (const std::optional<int> height = ParsePixels(pixels)) core::ResizingUIForNotch::SetNativeTopUIpx(*height);
}

void NativeBridge::NativePopupConfirm() {
  MethodLog(__func__);
  NativeEventWarpper::NativePopupConfirm();
}

void NativeBridge::SetEditTextInput(Text text) {
  MethodLog(__func__, text);
  Bus::SendEventMessage(C_Native::Cb_SetEditTextInput, text);
}

void NativeBridge::CancelEditTextInput() {
  MethodLog(__func__);
  Bus::SendEventMessage(C_Native::Cb_CancelEditTextInput);
}

void NativeBridge::NativeNormalBtn(Text fields) {
  MethodLog(__func__, fields);
  const std::vector<std::string> items = ParseButtonFields(fields, 2);
  // The first field is the main node type, which must match the loaded content, and the second
  // names the button's node.
  if (!items.empty()) NativeEventWarpper::NativeNormalBtn(items[0], items[1]);
}

void NativeBridge::NativeToggleBtn(Text fields) {
  MethodLog(__func__, fields);
  const std::vector<std::string> items = ParseButtonFields(fields, 3);
  // The third field is the new state, "y" or "n" in either case; NativeToggleBtn in the wrapper
  // checks it.
  if (!items.empty()) NativeEventWarpper::NativeToggleBtn(items[0], items[1], items[2]);
}

void NativeBridge::NativeTessikEvent(Text event) {
  MethodLog(__func__, event);
  // This event is also in the relay's table, so besides any content that listens, Notify gets it
  // as OnSetNativeTessikEvent.
  Bus::SendEventMessage(C_Native::Cb_SetNativeTessikEvent, event);
}

void NativeBridge::ChangeVideoQuality(Text mode) {
  MethodLog(__func__);
  // The photography requests go out through ImmediateSendEventMessage, unlike the other events
  // posted here; keep to it when adding one.
  Bus::ImmediateSendEventMessage(C_Photography::Req_ChangeVideoQuality, mode);
}

void NativeBridge::StartRecording(Text keyFrameInterval) {
  MethodLog(__func__, keyFrameInterval);
  Bus::ImmediateSendEventMessage(C_Photography::Req_StartRecording, keyFrameInterval);
}

// These seven requests carry no argument. Outcomes come back later as C_Photography events, which
// kCaptureNotifications maps to host callbacks.
void NativeBridge::PhotoCapture() { RequestCapture(__func__, C_Photography::Req_PhotoCapture); }
void NativeBridge::StopRecording() { RequestCapture(__func__, C_Photography::Req_StopRecording); }
void NativeBridge::CancelRecording() { RequestCapture(__func__, C_Photography::Req_CancelRecording); }
void NativeBridge::SetFullScreen() { RequestCapture(__func__, C_Photography::Req_SetFullScreen); }
void NativeBridge::SetSquareScreen() { RequestCapture(__func__, C_Photography::Req_SetSquareScreen); }
void NativeBridge::GetQuorvaFolderPath() { RequestCapture(__func__, C_Photography::Req_GetQuorvaFolderPath); }
void NativeBridge::DeleteAllMediaFiles() { RequestCapture(__func__, C_Photography::Req_DeleteAllMediaFiles); }

// The name is passed in because __func__ would give "RequestCapture" here, and the log could not
// tell the seven calls apart.
void NativeBridge::RequestCapture(std::string_view method, C_Photography request) {
  MethodLog(method);
  Bus::ImmediateSendEventMessage(request);
}

}  // namespace quorva::shell
