#pragma once

#include "platform/base/signal.h"

namespace quorva::shell {

/// A game whose pause the content's sounds and effects follow. It makes itself `Current` when it wakes.
/// `Current` is a weak handle: none once that game is gone.
class IGamePause {
 public:
  static inline Ref<IGamePause> Current;
  static bool IsGamePaused() { return Current && Current->IsPaused(); }

  virtual ~IGamePause() = default;
  virtual bool IsPaused() const = 0;

  Signal<> onChangePaused;
};

}  // namespace quorva::shell
