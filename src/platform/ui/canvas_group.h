#pragma once

#include "platform/ui/ui_behaviour.h"

namespace quorva {

/// Fades or switches off its object and all under it.
class CanvasGroup final : public UiBehaviour {
 public:
  void AddTo(Fingerprint& print) const override { print.Add(alpha, blocksRaycasts); }

  float alpha = 1;
  bool interactable = true;    ///< Whether buttons and their like respond.
  bool blocksRaycasts = true;  ///< Whether pointers hit anything here.

  QUORVA_DESCRIBE(CanvasGroup, UiBehaviour, Fields(alpha, interactable, blocksRaycasts));
};

}  // namespace quorva
