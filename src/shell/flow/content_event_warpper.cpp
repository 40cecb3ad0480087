/*
 * Passes events between the host, the running content and the app's back button.
 * `ARContentVOPLoad` remembers the main node and queues its objects between a ready and a start
 * message; the back button handling later reads that node to decide whose interface to show. The
 * state is static, so it can be read without the object, and `OnDestroy` has to reset it for the
 * next content.
 */
#include "shell/flow/content_event_warpper.h"

#include <algorithm>

#include "core/bus/native_channel.h"
#include "core/ui/native_popup.h"
#include "shell/app_ui/unity_back_button_manager.h"
#include "shell/flow/quorva_ar_manager.h"

namespace quorva::shell {
namespace {

using namespace core::Channel;
using Bus = core::MessageCustomer_Base;

constexpr std::string_view kCategory = "ContentEventWarpper";

void OnReceiverFailure(std::string_view channelName, std::string_view eventKey) {
  // A key that names no event gives an empty value, which equals none of the three below and is
  // only logged.
  const std::optional<C_ContentEvent> event = ParseEnum<C_ContentEvent>(eventKey);
  if (event == C_ContentEvent::Cb_MainVOPConvert || event == C_ContentEvent::Cb_PreviewVOPConvert ||
      event == C_ContentEvent::Cb_ContentStart) {
    core::ShowNativePopup("1004");
    // The content that failed may have been holding back the answer to the host, and might no
    // longer clear this itself.
    ContentEventWarpper::IsEventWait = false;
  } else {
    core::DevTool::SystemErrorLog("NativeEventWarpper",
                                  "This event is not define exception callback - [Customer: {0}][Key: {1}]",
                                  channelName, eventKey);
  }
}

/// Such a content has the app's own back button in place of the host's interface.
bool ContentCannotBePhotographed() {
  // Without a node, a manager, a table row or a photography setting the answer is false, so the
  // host's interface stays in use.
  const std::optional<NativeNodeInfo>& node = ContentEventWarpper::ContentNodeInfo;
  const auto content = node && QuorvaARManager::Instance ? QuorvaARManager::Instance->FindContent(node->type) : nullptr;
  return content && content->PhotographyConfig && content->PhotographyConfig->NotSupportPhotography;
}

}  // namespace

void ContentEventWarpper::Awake() {
  // Forced, since the channel may have outlived the previous content and still have its callback.
  core::MessageBase::Add_EventChannel("C_ContentEvent", false, &OnReceiverFailure, true);
}

void ContentEventWarpper::Start() {
  IsContentReady = true;
  core::LogManager::EventLog(kCategory, {"Method", "Start", "IsContentReady"});
}

void ContentEventWarpper::OnDestroy() {
  IsContentReady = false;
  IsEventWait = false;
  ContentNodeInfo.reset();
}

void ContentEventWarpper::SubscriptionBaseEventMessage(Bus& customer) {
  customer.Subscription_EventMessage(C_ContentEvent::Req_CommonSpawnARSetting, this,
                                     &ContentEventWarpper::CommonSpawnARSetting);
}

void ContentEventWarpper::ARContentVOPLoad(const NativeNodeInfo& node, bool isMain,
                                           const std::optional<VOPList>& list) {
  // Set before anything is queued, so that handlers of the messages already see this node. It is
  // also set if the check below then sends nothing.
  if (isMain) ContentNodeInfo = node;
  // Meta information alone is enough: ready and start then go out with no objects between them. A
  // list that is given but empty passes too.
  if (!list && node.metaInfo.empty()) {
    return core::LogManager::EventErrorLog(kCategory, {"Method", "ARContentVOPLoad", "vopList is null"});
  }
  VOPList objects = list.value_or(VOPList());
  std::erase_if(objects, [](const auto& vop) { return !vop; });  // Another node may have had them unloaded.
  // Counted after the null entries are gone, so a main object that was unloaded does not suppress
  // the previews.
  const bool hasMain = std::ranges::any_of(objects, [](const auto& vop) { return vop->QELTag == MainQELTag; });

  Bus::SendEventMessage(C_ContentEvent::Cb_ContentReady, node.type, node.id);
  for (const auto& vop : objects) {
    // Any tag other than the preview one is sent as main. With a main A, a preview P and an
    // untagged X, the content receives A and X; without A, it receives P and X.
    const bool isPreview = vop->QELTag == PreviewQELTag;
    if (isPreview && hasMain) continue;
    Bus::SendEventMessage(isPreview ? C_ContentEvent::Cb_PreviewVOPConvert : C_ContentEvent::Cb_MainVOPConvert,
                          node.type, node.id, vop);
  }
  Bus::SendEventMessage(C_ContentEvent::Cb_ContentStart, node.type, node.id, node.metaInfo);
}

void ContentEventWarpper::OnAppBackButton() {
  // The content is asked first. If it used the button itself, nothing is hidden and the host is
  // not told.
  if (Bus::SendUniqueEventMessage<bool>(C_ContentEvent::Req_U_OnAppBackButton)) return;
  if (UnityBackButtonManager::Instance) UnityBackButtonManager::Instance->HideContentBackButton();
  Bus::SendEventMessage(C_Native::Cb_ContentBackButtonComplete, true);
  // Only such contents had the host's interface hidden by `CommonSpawnARSetting`, so only for them
  // is it shown again.
  if (!ContentCannotBePhotographed()) return;
  Bus::ImmediateSendEventMessage(C_Photography::Req_EnablePhotography);
  Bus::SendEventMessage(C_Native::Cb_SetNativeUIStatus, core::ENativeUIStatus::ShowAll_UI);
}

// Runs when a content reports that it has spawned its object. The host's interface is swapped for
// the app's button, which `OnAppBackButton` later reverses.
void ContentEventWarpper::CommonSpawnARSetting() {
  if (!ContentCannotBePhotographed()) return;
  Bus::SendEventMessage(C_Native::Cb_SetNativeUIStatus, core::ENativeUIStatus::HideAll_UI);
  UnityBackButtonManager::Instance->ShowContentBackButton();
}

}  // namespace quorva::shell
