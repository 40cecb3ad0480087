#pragma once

#include "core/behaviour/quorva_ar_behavior.h"

namespace quorva {
class CanvasGroup;
}

namespace quorva::games {

/// The HUD of a trail game. It hides itself while the anchor is being replaced and comes back with the new one,
/// unless it was already hidden when the anchor went. Needs a `CanvasGroup` beside it.
/// It sits on the root of the game's HUD, authored in the game's template, and goes with it.
class BugaksanGameUIController : public core::QuorvaARBehavior {
 public:
  void OnShowUI(Arguments args);
  void OnHideUI(Arguments args);

  /// The HUD's alpha and whether it takes input.
  void SetShown(bool shown);
  float Alpha() const;

 protected:
  void Awake() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;

  Ref<CanvasGroup> mCanvasGroup;
  bool isAlreadyShowing = false;

  QUORVA_DESCRIBE(BugaksanGameUIController, core::QuorvaARBehavior);
};

}  // namespace quorva::games
