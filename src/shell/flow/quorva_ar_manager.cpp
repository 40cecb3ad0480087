// Start-up, packages and the AR session. The two kinds of stream have files of their own.

#include "shell/flow/quorva_ar_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/session/ar_core_api_helper.h"
#include "core/behaviour/singleton.h"
#include "core/bus/native_channel.h"
#include "core/ui/loading_screen_manager.h"
#include "core/ui/native_popup.h"
#include "platform/base/text.h"
#include "platform/host/application.h"

namespace quorva::shell {
namespace {

using namespace core::Channel;
using Bus = core::MessageCustomer_Base;
using ar::EDeviceCameraDir;

// Shared by the base stream and the update request, so the host reads both answers the same way:
// "y" if AR can be used, "n" if not.
void AnswerBaseStream(bool usable) { Bus::SendEventMessage(C_Native::Cb_BaseStreamComplete, usable ? "y" : "n"); }

}  // namespace

void QuorvaARManager::Awake() {
  // The claim comes first, so an instance that loses it adds no bridge.
  if (core::ClaimInstance(Instance, this) && !UnityTest && AddHostBridge) AddHostBridge(*this);
}

void QuorvaARManager::Start() {
  // Any status but "available" is logged as an error; nothing is held back because of it.
  const std::string& status = Application::Current().appServicesStatus;
  WriteLog(status == "available" ? LogLevel::Info : LogLevel::Error, "The app services are " + status);
}

Task QuorvaARManager::Enable_BaseStream(std::string serverType) {
  core::LoadingScreenManager::Instance->Show();
  // Rebuilt from ContentDatas on each base stream, with empty entries left out. Until this has
  // run, FindContent finds nothing and no content can enter.
  ContentProperty.clear();
  for (const AssetRef<AppContentProperty>& content : ContentDatas) {
    if (content) ContentProperty.TryAdd(content->m_ContentKey, content);
  }
  // The package manager may wake later than this object, and the next step uses its instance, so
  // the stream waits for it without a time limit.
  co_await Until([] { return OrvantBrowserManager::Instance; });

  // Shared with the callback, which holds its own reference and so can write to it whenever it is
  // called. It stays true if the check ends without calling back.
  const auto usable = std::make_shared<bool>(true);
  try {
    OrvantBrowserManager::Instance->Init_OrvantBrowser(serverType);
    const auto note = [usable](bool answer) { *usable = answer; };
    co_await ar::ARCoreAPIHelper::CheckCopmatibility(false, note);
  } catch (...) {
    // An error counts as not usable. Because it is caught, the loading screen is still hidden and
    // the host still gets an answer, here "n".
    EventErrorLog({"Method", "BaseStream", CurrentErrorText()});
    *usable = false;
  }
  core::LoadingScreenManager::Instance->Hide();
  EventLog({"Method", "BaseStream", "Success"});
  AnswerBaseStream(*usable);
}

void QuorvaARManager::ARAPIUpdate_Request() {
  // The check's result goes straight to the host through AnswerBaseStream, without a loading
  // screen or a new content table.
  StartTask(ar::ARCoreAPIHelper::CheckCopmatibility(true, &AnswerBaseStream));
}

AssetRef<AppContentProperty> QuorvaARManager::FindContent(const std::string& type) const {
  const auto* const content = ContentProperty.Find(type);
  // An empty type gives null, so callers can pass loadedContentType_ while nothing is loaded.
  return content && !type.empty() ? *content : nullptr;
}

Task QuorvaARManager::CheckSizes(NativeNodeInfoDataset dataset) {
  const NodeQelSizeCheckResult result = co_await OrvantBrowserManager::Instance->ARContentQELSizeCheck(dataset);
  Bus::SendEventMessage(C_Native::Cb_NodeQELSizeCheckResult, result);
}

void QuorvaARManager::ARContent_QELDownload(const NativeNodeInfo& node) {
  // Makes a callback that holds a copy of the id, since the download may end long after this call,
  // when the node referred to may be gone. The maker itself refers to the node and must not
  // outlive the call.
  const auto answer = [&node](C_Native event) { return [event, id = node.id] { Bus::SendEventMessage(event, id); }; };
  if (node.id.empty()) {
    answer(C_Native::Cb_QELDownloadFail)();
    return EventLog({"Method", "QELDownload", "nodeId is null"});
  }
  // A node without packages has nothing to fetch, which counts as success.
  if (node.qelList.empty()) return answer(C_Native::Cb_QELDownloadSuccess)();
  OrvantBrowserManager::Instance->ARContentQELDownloadStart(node, answer(C_Native::Cb_QELDownloadSuccess),
                                                            answer(C_Native::Cb_QELDownloadFail));
}

Task QuorvaARManager::RestoreDefaultSession(std::string isFront) {
  // The retry keeps its own copy of isFront and comes back through ARContent_DefaultARCameraSpawn,
  // so the same camera is tried again, and a further failure offers the popup once more.
  const ContentLoadManager::OnFail offerRetry(this, [this, isFront](const std::string& message) {
    core::ShowNativePopup("1000", Action(this, [this, isFront] { ARContent_DefaultARCameraSpawn(isFront); }));
    EventErrorLog({"Method", "DefaultARCameraSpawn", message});
  });
  // Only "y" means the front camera; "n" or anything else gives the back one.
  co_await ContentMgr->LoadAsync_DefaultARSetting(isFront == "y", offerRetry);
}

// Case does not matter: "F" gives the front camera. Empty text, "b" and "x" give the back one
// silently, while an unknown value such as "z" gives it too but is logged.
EDeviceCameraDir QuorvaARManager::Get_DefaultCamMode(std::string_view camMode) {
  const std::string mode = ToLower(camMode);
  if (mode == "f" || mode == "y") return EDeviceCameraDir::FrontFacing;
  if (!mode.empty() && mode != "b" && mode != "x") EventLog({"Method", "DefaultCamMode", "Unknown type"});
  return EDeviceCameraDir::BackFacing;
}

void QuorvaARManager::ARContent_ContentSetARCameraDirection() {
  constexpr std::string_view kMethod = "ContentSetARCameraDirection";
  // The type is empty while a content is changing, so a switch asked for then ends here with an
  // error in the log.
  const AssetRef<AppContentProperty> content = FindContent(loadedContentType_);
  if (!content) return EventErrorLog({"Method", kMethod, "Loaded Content Type is null"});
  if (!ar::ARCameraManager::ARCamera()) return EventErrorLog({"Method", kMethod, "ARCamera is null"});

  // Switches to the other side: from back to front, and from anything else to back.
  const bool isBack = ar::ARCameraManager::ARCameraDir() == EDeviceCameraDir::BackFacing;
  const EDeviceCameraDir target = isBack ? EDeviceCameraDir::FrontFacing : EDeviceCameraDir::BackFacing;
  // Checked before the session is touched, so a content that lacks the other direction keeps the
  // camera it has.
  if (!content->Supports(target)) {
    return EventErrorLog({"Method", kMethod, "NodeType", loadedContentType_,
                          fmt::format("This Content not support {}", EnumName(target))});
  }
  StartTask(ContentMgr->LoadAsync_ARSetting(content->GetARSessionConfig(target), content->PhotographyConfig));
}

void QuorvaARManager::ARContent_ARCameraPause() {
  if (!ar::ARCameraManager::ARCamera()) return EventErrorLog({"Method", "ARCameraPause", "ARCamera is null"});
  // The callback travels with the message, so whoever handles the pause can report a failure,
  // which shows popup "1002".
  Bus::SendEventMessage(C_ARCamera::Req_ARSessionPause,
                        ContentLoadManager::OnFail([](const std::string&) { core::ShowNativePopup("1002"); }));
}

void QuorvaARManager::ARContent_ARCameraStart() {
  LogError("ARContent_ARCameraStart");
  if (!ar::ARCameraManager::ARCamera()) return EventErrorLog({"Method", "ARCameraStart", "ARCamera is null"});
  // Sent with an empty callback, so unlike the pause it brings no popup of its own for a failed
  // start.
  Bus::SendEventMessage(C_ARCamera::Req_ARSessionStart, ContentLoadManager::OnFail());
}

}  // namespace quorva::shell
