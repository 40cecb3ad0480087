/*
 * Collects mask steps and their pictures from the node's objects, then plays them on a timer once
 * Req_RandomEventStart arrives. Two maps are joined by the mask's name: a step gives the name, and
 * the name finds the picture. Bus messages set the flags that Update tests before it counts time.
 * The picture's layout is separate from the sequence, and follows the capture mode and the fold
 * state.
 */
#include "content/face/controller/face_content_random_component.h"

#include "content/face/controller/face_channels.h"
#include "core/capture/resolution_controller.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "core/ui/resolution_detect_manager.h"
#include "platform/base/clock.h"

namespace quorva::content::face {
namespace {

using Bus = core::MessageCustomer_Base;
using core::CameraResolutionMode;
using namespace core::Channel;

}  // namespace

void FaceContent_RandomComponent::OnEnable() {
  QuorvaARVOPBehavior::OnEnable();
  Bus::ImmediateSendEventMessage(C_Photography::Req_SetContentUIParent, contentUIList);
  core::ResolutionDetectManager::FoldStatusChangeCallback.Connect(this,
                                                                  &FaceContent_RandomComponent::SetImageSizeForFold);
  photographingResolutionController = core::IPhotographingResolutionController::OfRig;
  // Without a controller the picture keeps its present layout, and fold changes do nothing;
  // SetImageSize still works.
  if (photographingResolutionController) LayOut(photographingResolutionController->CurrentResolutionMode());
}

void FaceContent_RandomComponent::OnDisable() {
  Bus::ImmediateSendEventMessage(C_Photography::Req_DestoryContentUIParent);
  core::ResolutionDetectManager::FoldStatusChangeCallback.Disconnect(this,
                                                                     &FaceContent_RandomComponent::SetImageSizeForFold);
  QuorvaARVOPBehavior::OnDisable();
}

void FaceContent_RandomComponent::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  using Self = FaceContent_RandomComponent;
  customer.Subscription_EventMessage(C_FACMSK::Req_RandomEventStart, this, &Self::OnRandomEventStart);
  customer.Subscription_EventMessage(C_FAC::Cb_FaceTrackingChange, this, &Self::FaceTrackingStatusChange);
  customer.Subscription_EventMessage(C_Photography::Cb_UIElementHide, this, &Self::VideoRecordingStart);
  customer.Subscription_EventMessage(C_Photography::Cb_UIElementShow, this, &Self::VideoRecordingEnd);
}

void FaceContent_RandomComponent::ContentReady(const std::string&, const std::string&) {
  // Only a running sequence is dropped and stopped here. Steps collected while none is running are
  // kept for the start message.
  if (!bRandom) return;
  RandomEventDataClear();
  bRandom = false;
}

void FaceContent_RandomComponent::ContentMainVOPConvert(const std::string&, const std::string&,
                                                        const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop) return;
  if (vop->VOPTag == "RandomSequence") {
    const auto payload = vop->VOPData().To<FaceContent_SequencePropertyData>();
    if (!payload) return;
    for (const FaceContentSequenceData& step : payload->faceContentSequenceDataList) {
      // Keyed by order number, so a repeated number replaces the earlier step: (0, a) followed by
      // (0, b) leaves only b. The map also puts steps in order, however the list was sorted.
      faceContentSequenceDataList[step.orderNum] = step.key;
    }
  } else if (vop->VOPTag == "DialogueProperty") {
    const auto payload = vop->VOPData().To<FaceContent_DialoguePropertyData>();
    if (!payload) return;
    for (const FaceContentDialogueData& entry : payload->DialoguePropertyDatas()) {
      const AssetRef<core::IVOPDataProperty>& pictures = entry.previousLifeDialoguePropertyData;
      // A dialogue without pictures is stored as an empty entry rather than left out. It therefore
      // still counts when the start decides whether to show the interface.
      dialoguePropertyDataList[entry.key] =
          pictures ? pictures->VOPData().To<PreviousLifeDialogueProperty>() : std::nullopt;
    }
  }
}

void FaceContent_RandomComponent::ARObjectDestory(const std::string&) { RandomEventDataClear(); }

bool FaceContent_RandomComponent::SetRandomDialogueData() {
  const int position = selectPos;
  // Moves on before the lookup, so a position without a step costs one interval and does not hold
  // up the sequence. With three steps the positions run 0, 1, 2, 0; with an empty map the position
  // stays 0.
  selectPos = position + 1 < static_cast<int>(faceContentSequenceDataList.size()) ? position + 1 : 0;
  const auto step = faceContentSequenceDataList.find(position);
  if (step == faceContentSequenceDataList.end()) return false;
  const std::string& mask = step->second;
  // The mask is requested before the picture is looked up, so a mask with no dialogue is still
  // shown and counts as a step.
  Bus::SendEventMessage(C_FACMSK::Req_MultipleARFaceMaskEnable, Value(), mask);
  // A dialogue without pictures leaves the picture as it is; the sequence goes on.
  const auto dialogue = dialoguePropertyDataList.find(mask);
  if (dialogue != dialoguePropertyDataList.end() && dialogue->second && dialogueImage) {
    dialogueImage->texture = dialogue->second->GetRandomTextValue();
  }
  return true;
}

void FaceContent_RandomComponent::OnRandomEventStart(Arguments) {
  bRandom = true;
  selectPos = 0;
  // The first mask is requested at once, without waiting for limitTime. The interface appears only
  // if that step exists and at least one dialogue was collected.
  if (SetRandomDialogueData() && !dialoguePropertyDataList.empty()) SetContentUIActive(true);
}

void FaceContent_RandomComponent::SetRandomState() {
  selectPos = 0;
  // When the first step is missing, or there are no dialogues, the interface is left as it is, not
  // hidden.
  if (SetRandomDialogueData() && !dialoguePropertyDataList.empty()) SetContentUIActive(bRandom);
}

void FaceContent_RandomComponent::Update() {
  if (!bRandom || isRandomPause || isRecording) {
    presentTime = 0;
    return;
  }
  presentTime += Time::Delta();
  if (presentTime < limitTime) return;
  // Time beyond the limit is dropped, not carried over, and one frame runs at most one step. At a
  // limit of 0.4 and frames of 0.15 seconds, a step comes every third frame, after 0.45 seconds.
  presentTime = 0;
  SetRandomDialogueData();
}

void FaceContent_RandomComponent::RandomEventDataClear() {
  faceContentSequenceDataList.clear();
  dialoguePropertyDataList.clear();
  for (const Ref<SceneObject>& element : contentUIList) {
    // The capture rig destroys these objects when this component is disabled, so each reference is
    // tested before use.
    if (element && element->ActiveSelf()) element->SetActive(false);
  }
}

void FaceContent_RandomComponent::SetContentUIActive(bool active) {
  for (const Ref<SceneObject>& element : contentUIList) {
    if (element && element->ActiveSelf() != active) element->SetActive(active);
  }
}

// The message carries whether a face is present; the pause flag is its opposite.
void FaceContent_RandomComponent::FaceTrackingStatusChange(Arguments args) { isRandomPause = !args.Flag(0); }
void FaceContent_RandomComponent::VideoRecordingStart(Arguments) { isRecording = true; }
void FaceContent_RandomComponent::VideoRecordingEnd(Arguments) { isRecording = false; }

void FaceContent_RandomComponent::SetImageSize(Arguments args) {
  if (args.empty()) return;
  LayOut(args[0].Or(CameraResolutionMode::FullScreen));
}

void FaceContent_RandomComponent::SetImageSizeForFold(bool) {
  if (photographingResolutionController) LayOut(photographingResolutionController->CurrentResolutionMode());
}

// Sizes the picture as a square from its parent frame and the canvas height. It does nothing
// unless the canvas, the picture and a parent with a RectTransform are all there.
void FaceContent_RandomComponent::LayOut(CameraResolutionMode mode) {
  if (!parentCanvas || !dialogueImage) return;
  const Ref<RectTransform> image = dialogueImage->GetComponent<RectTransform>();
  const Ref<Transform> parent = image ? image->Parent() : nullptr;
  const Ref<RectTransform> frame = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!frame) return;
  if (!presentCanvas && frame->Parent()) presentCanvas = frame->Parent()->GetComponent<RectTransform>();

  const float width = frame->LocalRect().width;
  const bool open = core::ResolutionDetectManager::isFoldOpen;
  const float bottom = static_cast<float>(core::ResizingUIForNotch::NativeBottomUIpx());
  // A canvas 2000 high with a bottom bar of 160 leaves 2000 - 1.25 * 160 = 1800.
  const float filling = parentCanvas->LocalRect().height - 1.25f * bottom;
  // This default stands for full screen on a closed device and for modes not named below; the
  // horizontal shift is then 0.
  float size = width;
  float offsetY = 0;
  if (mode == CameraResolutionMode::Square) {
    // On a closed device a frame 1000 wide gives a picture of 800. On an open one the size comes
    // from the height instead, and the picture is lowered by a tenth of the outer canvas: 200 for
    // a height of 2000.
    size = open ? filling : 0.8f * width;
    if (open && presentCanvas) offsetY = -0.1f * presentCanvas->LocalRect().height;
  } else if (mode == CameraResolutionMode::FullScreen && open) {
    size = filling;
  }
  // Half the difference in width, negated: frame 1000 and size 800 give -100, while size 1800
  // gives +400.
  image->SetAnchoredPosition({(width - size) * -0.5f, offsetY});
  image->SetSizeDelta({size, size});
}

}  // namespace quorva::content::face
