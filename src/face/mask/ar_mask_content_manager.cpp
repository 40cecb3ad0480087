/*
 * Swaps the worn mask as content events arrive, and times the guide text that goes with it.
 * Package objects are filed by node as they are converted, and a content start looks its node up
 * there, takes the old mask off and instantiates the new one. The text helper listens to the same
 * start but waits for the mask's own message before it shows anything.
 */
#include "face/mask/ar_mask_content_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "core/bus/native_channel.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "face/effects/camera_render_image_helper.h"
#include "platform/scene/instantiate.h"

namespace quorva::face {

using Bus = core::MessageCustomer_Base;

void ARMaskContentManager::Awake() {
  if (const Ref<Camera> camera = ar::ARCameraManager::ARCamera()) camera->AddComponent<CameraRenderImageHelper>();
}

void ARMaskContentManager::OnDestroy() {
  DestroyMask();
  MaskDic.clear();
}

void ARMaskContentManager::ContentMainVOPConvert(const std::string&, const std::string& nodeId,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  // The first object of a node stays; a later one gets in only if the kept one is null or
  // destroyed.
  AssetRef<core::IVOPDataProperty>& kept = MaskDic[nodeId];
  if (!kept) kept = vop;
}

void ARMaskContentManager::ContentStart(const std::string&, const std::string& nodeId, const std::string&) {
  CreateMask(nodeId);
  // Sent whether or not a mask was made, so a node without one still reports its content as
  // active.
  Bus::SendEventMessage(core::C_Native::Cb_OnContentActivate);
}

void ARMaskContentManager::CreateMask(const std::string& nodeId) {
  const auto found = MaskDic.find(nodeId);
  // An unknown node returns before the removal below, so the worn mask stays on.
  if (found == MaskDic.end() || !found->second) return;
  const AssetRef<Template> mask = found->second->VOPData().Or<AssetRef<Template>>();
  DestroyMask();  // Also when the node's object makes no mask: the start takes the worn one off all the same.
  if (!mask) return LogError("ARMask the object of node {} holds no mask template", nodeId);
  currMaskObj_ = Instantiate(mask);
}

void ARMaskContentManager::DestroyMask() {
  if (currMaskObj_) Destroy(currMaskObj_);
  currMaskObj_ = nullptr;
}

void ARGuideTextHelper::Awake() {
  if (!_arGuideText) return;
  const std::string text = core::GlobalText(_globalTextId);
  if (!text.empty()) _arGuideText->SetText(text);
  if (const Ref<RectTransform> rect = _arGuideText->GetComponent<RectTransform>()) {
    // The ratio is scaled to a height of 1920 units: 0.05 lifts the text by 96.
    rect->SetAnchoredPosition({0, core::ResizingUIForNotch::NativeBottomRatio() * 1920});
  }
}

void ARGuideTextHelper::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(core::C_MSK::Cb_OnMaskCreate, this, &ARGuideTextHelper::OnMaskCreate);
  customer.Subscription_EventMessage(core::C_ContentEvent::Cb_ContentStart, this,
                                     &ARGuideTextHelper::GuideAnimationStart);
}

void ARGuideTextHelper::GuideAnimationStart() {
  // Without the stop, an earlier run would hide the text in the middle of the new one.
  ptr_animationEvent.Stop();
  ptr_animationEvent = StartTask(GuideAnimation());
}

Task ARGuideTextHelper::GuideAnimation() {
  // The flag stays set, so starts after the first mask pass straight through. The captured
  // reference lets the test fail quietly once the helper is gone.
  co_await Until([self = Ref<ARGuideTextHelper>(this)] { return self && self->isMaskCreated; });
  co_await Seconds(1);
  if (_arGuideText) _arGuideText->Owner()->SetActive(true);
  co_await Seconds(2);
  if (_arGuideText) _arGuideText->Owner()->SetActive(false);
}

}  // namespace quorva::face
