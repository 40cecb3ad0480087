/*
 * Shows and hides a game's HUD through its canvas group as anchor messages arrive. A hide request
 * records whether the HUD was visible, and the next anchor-created message restores it only if it
 * was.
 */
#include "content/sitetour/games/ui/bugaksan_game_ui_controller.h"

#include "platform/ui/canvas_group.h"

namespace quorva::games {

using core::C_ARPlaneTracking;

void BugaksanGameUIController::Awake() { mCanvasGroup = GetComponent<CanvasGroup>(); }

void BugaksanGameUIController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(C_ARPlaneTracking::Cb_AnchorCreated, this,
                                     [this](Arguments args) { OnShowUI(args); });
  customer.Subscription_EventMessage(C_ARPlaneTracking::Req_AnchorDestory, this,
                                     [this](Arguments args) { OnHideUI(args); });
}

float BugaksanGameUIController::Alpha() const { return mCanvasGroup ? mCanvasGroup->alpha : 0.0f; }

void BugaksanGameUIController::SetShown(bool shown) {
  if (!mCanvasGroup) return;
  mCanvasGroup->alpha = shown ? 1.0f : 0.0f;
  mCanvasGroup->interactable = shown;
}

void BugaksanGameUIController::OnHideUI(Arguments) {
  // Read before SetShown clears the alpha. A second hide in a row sees alpha 0 and leaves the flag
  // as the first set it.
  if (Alpha() > 0) isAlreadyShowing = true;
  SetShown(false);
}

void BugaksanGameUIController::OnShowUI(Arguments) {
  if (isAlreadyShowing) SetShown(true);
  isAlreadyShowing = false;
}

}  // namespace quorva::games
