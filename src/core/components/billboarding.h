#pragma once

#include "platform/scene/behaviour.h"

namespace quorva::core {

/// Keeps turning, about the vertical, toward the AR camera or else the main one.
class Billboarding final : public Behaviour {
 public:
  void StartRotate();
  void StopRotate();

 private:
  void Start() override;
  void OnDisable() override { IsLoop = false; }
  Task KeepAiming();

  /// Shared: when one billboard stops, all do, until each is started again.
  static inline bool IsLoop = true;
  double mNextT = 0;

  QUORVA_DESCRIBE(Billboarding, Behaviour, Methods(StartRotate, StopRotate));
};

}  // namespace quorva::core
