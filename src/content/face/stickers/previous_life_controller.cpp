/*
 * Cycles the created stickers and their dialogue pictures, or shows a single picked one.
 * RandomFunc recreates the stickers and starts the rotation; the manager then runs CheckState as
 * an update action, which brings state into line with the loader's flag and lets SwitchingSticker
 * advance. The show and hide messages change just state and isRecording, so position and elapsed
 * time survive a pause. The cycle relies on Init to register CheckState and on OnEnable to
 * subscribe to the messages.
 */
#include "content/face/stickers/previous_life_controller.h"

#include "content/face/stickers/face_tracking_item_ui_manager.h"
#include "content/face/stickers/load_face_tracking_button_data.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "core/ui/resolution_detect_manager.h"
#include "platform/base/clock.h"

namespace quorva::content::face {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_Photography;
using core::CameraResolutionMode;
using roulette::FaceTrackingState;

bool IsRandomSelect() { return LoadFaceTrackingButtonData_PreviousLife::IsRandomSelect(); }

}  // namespace

void FaceTrackingFuncController_PreviousLife::OnEnable() {
  msgCustomer.emplace("FaceTrackingFuncController_PreviousLife", 0);
  using Self = FaceTrackingFuncController_PreviousLife;
  msgCustomer->Subscription_EventMessage(C_Photography::Cb_EndResolutionChange, this, &Self::ResolutionChanged);
  msgCustomer->Subscription_EventMessage(C_Photography::Cb_UIElementHide, this, &Self::SetStateNone);
  msgCustomer->Subscription_EventMessage(C_Photography::Cb_UIElementShow, this, &Self::SetStateRandom);
  FaceTrackingFuncController::OnEnable();
  core::ResolutionDetectManager::FoldStatusChangeCallback.Connect(this, &Self::FoldChanged);
}

void FaceTrackingFuncController_PreviousLife::OnDisable() {
  FaceTrackingFuncController::OnDisable();
  // The fold callback is static and outlives this component's enabled time; without the disconnect
  // a fold would still lay out the picture of a disabled controller.
  core::ResolutionDetectManager::FoldStatusChangeCallback.DisconnectAll(this);
  msgCustomer.reset();
}

void FaceTrackingFuncController_PreviousLife::Init() {
  photographingResolutionController = core::IPhotographingResolutionController::OfRig;
  if (photographingResolutionController) SetImageSize(photographingResolutionController->CurrentResolutionMode());
  state = FaceTrackingState::None;
  HideDialogue();
  if (faceTrackingManager)
    faceTrackingManager->AddActionForUpdate({this, &FaceTrackingFuncController_PreviousLife::CheckState});
  // Starts with a full interval, so a rotation that CheckState begins without RandomFunc switches
  // at once instead of waiting.
  presentTime = regionDurationTime;
}

// With isRecording false, CheckState cannot resume the rotation: the loader's flag may still say
// random while state is None, but the mismatch resolves to None again until SetStateRandom runs.
void FaceTrackingFuncController_PreviousLife::SetStateNone(Arguments) {
  isRecording = false;
  state = FaceTrackingState::None;
}

// Sets Rotate even when a single sticker was picked; the next CheckState finds the loader's flag
// false and puts None back.
void FaceTrackingFuncController_PreviousLife::SetStateRandom(Arguments) {
  isRecording = true;
  state = FaceTrackingState::Rotate;
}

void FaceTrackingFuncController_PreviousLife::ResolutionChanged(Arguments args) {
  if (!args.empty()) SetImageSize(args[0].Or<CameraResolutionMode>());
}

void FaceTrackingFuncController_PreviousLife::FoldChanged(bool) {
  if (photographingResolutionController) SetImageSize(photographingResolutionController->CurrentResolutionMode());
}

void FaceTrackingFuncController_PreviousLife::HideDialogue() {
  if (dialogueImage && dialogueImage->Owner()->ActiveSelf()) dialogueImage->Owner()->SetActive(false);
}

void FaceTrackingFuncController_PreviousLife::RandomFunc(StickerType stickerType) {
  randomStickerType = stickerType;
  previousLifeStickerPos = 0;
  presentTime = 0;
  DeleteAllSticker();
  CreateAllSticker();
  // presentTime was just set to 0, so this call only counts the frame's time and the first sticker
  // waits out a full interval.
  SwitchingSticker();
  state = FaceTrackingState::Rotate;
}

void FaceTrackingFuncController_PreviousLife::DeleteAllSticker() { ClearSelection(randomStickerType); }

void FaceTrackingFuncController_PreviousLife::CreateAllSticker() {
  if (!faceTrackingManager) return;
  const auto& table = faceTrackingManager->faceTrackingButtonDataDic;
  for (const auto& [key, button] : std::vector(table.begin(), table.end())) {
    // A button whose template went with its package would make nothing.
    if (button->stickerObject) CreateSticker(button, {});
  }
}

void FaceTrackingFuncController_PreviousLife::CheckState() {
  const bool random = IsRandomSelect();
  const bool rotating = state == FaceTrackingState::Rotate;
  if (random != rotating) state = random && isRecording ? FaceTrackingState::Rotate : FaceTrackingState::None;
  if (state == FaceTrackingState::Rotate) SwitchingSticker();
}

void FaceTrackingFuncController_PreviousLife::SwitchingSticker() {
  // The switch takes a call of its own, whose frame time is not counted: at 0.125 seconds a frame,
  // two calls fill the 0.25 seconds and the third switches.
  if (presentTime < regionDurationTime) {
    presentTime += Time::Delta();
    return;
  }
  presentTime = 0;
  const auto loader = loadFaceTrackingButtonDataManager.As<LoadFaceTrackingButtonData_PreviousLife>();
  if (!faceTrackingFunc || !loader) {
    state = FaceTrackingState::None;
    return DeleteAllSticker();
  }
  faceTrackingFunc->TurnOnSticker(randomStickerType, previousLifeStickerPos);
  const auto& dialogues = loader->previousLifeDialogueProperties;
  if (dialogues.empty()) {
    state = FaceTrackingState::None;
    return;
  }
  // A sticker without a dialogue of its number shows no picture, and the cycle goes on.
  if (static_cast<std::size_t>(previousLifeStickerPos) >= dialogues.size()) {
    HideDialogue();
    // The return skips the increment at the end of the function, so the position advances here;
    // with three dialogues, position 3 comes through this branch and becomes 4.
    ++previousLifeStickerPos;
    return;
  }
  const auto& dialogue = dialogues[static_cast<std::size_t>(previousLifeStickerPos)];
  if (!dialogue) {
    state = FaceTrackingState::None;
    return DeleteAllSticker();
  }
  if (dialogueImage) {
    dialogueImage->texture = dialogue->m_VOPData.GetRandomTextValue();
    dialogueImage->Owner()->SetActive(true);
  }
  ++previousLifeStickerPos;
}

void FaceTrackingFuncController_PreviousLife::OnStickerSelect(const std::string& nodeId,
                                                              Shared<FaceTrackingButtonData> itemInfo) {
  if (!itemInfo || !faceTrackingFunc) return;
  faceTrackingFunc->BeforeStickerSelect();
  if (faceTrackingFunc->CheckOlderVersion(*itemInfo)) return;
  // The roulette creates its stickers up front, so a pick may be ignored as already selected only
  // while nothing rotates; during a rotation it has to go through in order to stop the cycle.
  if (IsStickerAlreadySelected(nodeId, itemInfo) && state == FaceTrackingState::None) return;
  StickerSelectFunc(itemInfo, nodeId);
}

void FaceTrackingFuncController_PreviousLife::StickerSelectFunc(Shared<FaceTrackingButtonData> itemInfo,
                                                                const std::string& nodeId) {
  // Lasts because the loader clears its random flag before a single pick; CheckState would
  // otherwise set Rotate again while isRecording is true.
  state = FaceTrackingState::None;
  HideDialogue();
  FaceTrackingFuncController::StickerSelectFunc(itemInfo, nodeId);
}

void FaceTrackingFuncController_PreviousLife::CreateSticker(Shared<FaceTrackingButtonData> itemInfo,
                                                            const std::string&) {
  if (!loadFaceTrackingButtonDataManager || !faceTrackingFunc) return;
  const StickerType type = itemInfo->type;
  const std::string key = itemInfo->key;
  loadFaceTrackingButtonDataManager->DownLoadSticker(
      key, {this, [this, type, key](const AssetRef<Template>& sticker) {
              const Ref<SceneObject> created = faceTrackingFunc->CreateStikcer(type, sticker, {}, key);
              // Roulette stickers start hidden, since the cycle turns them on by position; a
              // single pick shows at once.
              if (created) created->SetActive(!IsRandomSelect());
            }});
}

void FaceTrackingFuncController_PreviousLife::SetImageSize(CameraResolutionMode mode) {
  if (!dialogueImage) return;
  const Ref<RectTransform> picture = dialogueImage->GetTransform().As<RectTransform>();
  const Ref<Transform> parent = picture ? picture->Parent() : nullptr;
  if (!picture || !parent) return;
  if (!presentCanvas && parent->Parent()) presentCanvas = parent->Parent().As<RectTransform>();
  const Ref<RectTransform> parentRect = parent.As<RectTransform>();
  const float width = parentRect ? parentRect->Size().x : 0;
  const float parentHeight = parentCanvas ? parentCanvas->Size().y : 0;
  const float canvasHeight = presentCanvas ? presentCanvas->Size().y : 0;
  const float bottom = static_cast<float>(core::ResizingUIForNotch::NativeBottomUIpx());
  const bool open = core::ResolutionDetectManager::isFoldOpen;
  float size = width;
  float y = 0;
  // With a width of 1000, a closed fold gives a square of 800. With the fold open, a parent height
  // of 1200 and a bottom value of 80 give 1200 - 1.25 * 80 = 1100. Modes other than these two keep
  // the full width.
  if (mode == CameraResolutionMode::Square) {
    size = open ? parentHeight - 1.25f * bottom : 0.8f * width;
    y = open ? -0.1f * canvasHeight : 0;
  } else if (mode == CameraResolutionMode::FullScreen) {
    size = open ? parentHeight - 1.25f * bottom : width;
  }
  // Half of the difference in width shifts the picture: a size of 800 in 1000 gives x = -100, and
  // 1100 in 1000 gives x = 50.
  picture->SetAnchoredPosition({(width - size) * -0.5f, y});
  picture->SetSizeDelta({size, size});
}

}  // namespace quorva::content::face
