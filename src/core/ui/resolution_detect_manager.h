#pragma once

#include "platform/base/signal.h"
#include "platform/scene/behaviour.h"

namespace quorva::core {

/// True: open.
using FoldStatusChangeEvent = Signal<bool>;

/// Watches the screen's proportions, to tell when a foldable phone is opened or closed.
class ResolutionDetectManager final : public Behaviour {
 public:
  /// Raised before `isFoldOpen` changes.
  static inline FoldStatusChangeEvent FoldStatusChangeCallback;
  static inline bool isFoldOpen = false;

  /// Open means that the long side is less than one and a half times the short one.
  static bool DeviceScreenSizeCheck(Vec2 size) {
    return GetRatio({std::max(size.x, size.y), std::min(size.x, size.y)}) - 1 < 0.5f;
  }
  static float GetRatio(Vec2 size) { return size.x / size.y; }

 private:
  void Awake() override;
  static Task WatchFold();

  QUORVA_DESCRIBE(ResolutionDetectManager, Behaviour);
};

}  // namespace quorva::core
