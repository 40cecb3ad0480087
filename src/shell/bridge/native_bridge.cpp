// The relay to the host. The host's calls are in host_calls.cpp.

#include "shell/bridge/native_bridge.h"

#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva::shell {
namespace {

using namespace core::Channel;
using enum HostCallback;

constexpr std::string_view kCategory = "Unity";

/// The host hears of an event before any content does.
constexpr int kImportance = 9999;

// Start ties each event here to Notify with its callback; an event in none of the tables does not
// reach the host through this relay. The pairs are written out because the names don't always
// match: Cb_ContentAnchorDestroy, for one, goes out as OnContentDestroyAnchor.
constexpr std::pair<C_Native, HostCallback> kNotifications[] = {
    {C_Native::Cb_BaseStreamComplete, OnBaseStreamComplete},
    {C_Native::Cb_AllStreamComplete, OnAllStreamComplete},
    {C_Native::Cb_ContentEnterStreamComplete, OnContentEnterStreamComplete},
    {C_Native::Cb_ContentOutStreamComplete, OnContentOutStreamComplete},
    {C_Native::Cb_ContentEnterRequire, OnContentEnterRequire},
    {C_Native::Cb_QELDownloadSuccess, OnQELDownloadSuccess},
    {C_Native::Cb_QELDownloadFail, OnQELDownloadFail},
    {C_Native::Cb_QELDownloadProgress, OnQELDownloadProgress},
    {C_Native::Cb_NodeQELSizeCheckResult, OnNodeQELSizeCheckResult},
    {C_Native::Cb_SetNativeUIStatus, OnSetNativeUIStatus},
    {C_Native::Cb_SetNativeTessikEvent, OnSetNativeTessikEvent},
    {C_Native::Cb_ContentAnchorDestroy, OnContentDestroyAnchor},
    {C_Native::Cb_ContentBackButtonComplete, OnContentBackButtonComplete},
    {C_Native::Cb_NodeEventSuccess, OnNodeEventSuccess},
    {C_Native::Cb_NodeEventFail, OnNodeEventFail},
    {C_Native::Cb_ToggleNodeCancel, OnToggleNodeCancel},
    {C_Native::Cb_CameraDirectionChanged, OnCameraDirectionChanged},
    {C_Native::Cb_ShowNativePopup, OnShowNativePopup},
    {C_Native::Cb_EditTextInput, OnEditTextInput},
    {C_Native::Cb_OnSpawnSuccess, OnSpawnSuccess},
    {C_Native::Cb_OnShowProgress, OnShowProgress},
    {C_Native::Cb_OnHideProgress, OnHideProgress},
    {C_Native::Cb_OnContentActivate, OnContentActivate},
    {C_Native::Cb_OnContentDeactivate, OnContentDeactivate},
};

// These events want a text back, so they are bound to Ask instead of Notify and go through the
// unique subscription. A new question also needs an answer in every subclass's Ask.
constexpr std::pair<C_Native, HostCallback> kQuestions[] = {
    {C_Native::Req_U_GlobalText, OnGetGlobalText},
    {C_Native::Req_U_SystemLanguage, OnGetSystemLanguage},
    {C_Native::Req_U_UserFirebaseId, OnGetUserFirebaseId},
    {C_Native::Req_U_SubNodeCheck, OnCheckNodeRelation},
};

// A table of its own because its events are of another enum type; the relay in Start is generic so
// that it can take both.
constexpr std::pair<C_Photography, HostCallback> kCaptureNotifications[] = {
    {C_Photography::Cb_EndPhotoCapture, OnEndPhotoCapture},
    {C_Photography::Cb_EndStartRecording, OnEndStartRecording},
    {C_Photography::Cb_SuccessStopRecording, OnSuccessStopRecording},
    {C_Photography::Cb_FailStopRecording, OnFailStopRecording},
    {C_Photography::Cb_EndResolutionChange, OnEndResolutionChange},
    {C_Photography::Cb_SuccessCancelRecording, OnSuccessCancelRecording},
    {C_Photography::Cb_FailCancelRecording, OnFailCancelRecording},
    {C_Photography::Cb_GetQuorvaFolderPath, OnGetQuorvaFolderPath},
    {C_Photography::Cb_SuccessDeleteAllMediaFiles, OnSuccessDeleteAllMediaFiles},
    {C_Photography::Cb_FailDeleteAllMediaFiles, OnFailDeleteAllMediaFiles},
};

// JsonHelper_Read and JsonHelper_Write both take the path from here, so they can't drift apart.
std::filesystem::path SizeTreeFile() { return StreamingAssetsPath() / "qelInfo.json"; }

}  // namespace

// Start subscribes through this customer, so it must be set up first.
void NativeBridge::Awake() { msgCustomer.Init(Type().name, kImportance); }

void NativeBridge::Start() {
  // The callback is bound as Notify's first argument, and the event's own arguments follow it. It
  // is copied into the handler, which therefore doesn't depend on the loop's variables. As Notify
  // is virtual, the subclass's override is what runs.
  const auto relay = [this](const auto& table) {
    for (const auto& [event, callback] : table) {
      msgCustomer.Subscription_EventMessage(event, this, std::bind_front(&NativeBridge::Notify, this, callback));
    }
  };
  relay(kNotifications);
  for (const auto& [event, callback] : kQuestions) {
    msgCustomer.Subscription_UniqueEventMessage(event, this, std::bind_front(&NativeBridge::Ask, this, callback));
  }
  MethodLog("Add QuorvaARManager Event Callback");
  relay(kCaptureNotifications);
  MethodLog("Add Photographing Event Callback");

  // These two come from no bus event, so Notify is called directly, without arguments. The order
  // matters: OnUnityIsReady stays last.
  for (const HostCallback callback : {OnAddNativeUIEventCallBack, OnUnityIsReady}) {
    Guarded(EnumName(callback), [&] { Notify(callback, {}); });
  }
}

void NativeBridge::NotifyWithJson(HostCallback callback, const Json& json) {
  // The argument is built from a span over this local, so the text has to live until Notify
  // returns; don't fold it into the call as a temporary span.
  const Value text = json.Dump();
  Notify(callback, Arguments(std::span(&text, 1)));
}

void NativeBridge::MethodLog(std::string_view method) {
  core::LogManager::EventLog(kCategory, {"Method", method, "Invoke"});
}

// MethodLog("SetEditTextInput", "abc") logs the words Method, SetEditTextInput, parameta, abc,
// Invoke. Log filters must use "parameta" as it is spelled here.
void NativeBridge::MethodLog(std::string_view method, std::string_view value) {
  core::LogManager::EventLog(kCategory, {"Method", method, "parameta", value, "Invoke"});
}

NodeQELUpdateSizeDataset NativeBridge::JsonHelper_Read() {
  // Reads and parses the file anew each time; nothing is cached, so a preceding JsonHelper_Write
  // shows at once.
  return ParseJson<NodeQELUpdateSizeDataset>(AsText(ReadFile(SizeTreeFile())), SizeTreeFile().string());
}

void NativeBridge::JsonHelper_Write(std::string_view content) {
  // The content is written as it comes, without a check that it is JSON of the right shape; a
  // wrong text shows only at the next read. The success lines follow the write, so they are
  // missing if it throws.
  WriteFile(SizeTreeFile(), content);
  core::LogManager::EventLog(kCategory, {"menuTree QEL List Save To " + SizeTreeFile().string()});
  core::LogManager::EventLog(kCategory, {"Json Save Success"});
}

}  // namespace quorva::shell
