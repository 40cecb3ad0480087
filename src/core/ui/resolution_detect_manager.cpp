/*
 * Polls the screen's proportions once a frame and signals each change of fold state.
 */
#include "core/ui/resolution_detect_manager.h"

#include "platform/base/screen.h"

namespace quorva::core {

void ResolutionDetectManager::Awake() {
  Owner()->SetPersistent(true);
  StartOwnerlessTask(WatchFold());
}

Task ResolutionDetectManager::WatchFold() {
  // The flag is static and would otherwise keep its last value after the task ends.
  const ScopeExit forget([] { isFoldOpen = false; });
  while (true) {
    const bool open = DeviceScreenSizeCheck(Vec2(Screen::Width(), Screen::Height()));
    if (open != isFoldOpen) FoldStatusChangeCallback.Emit(open);
    isFoldOpen = open;
    co_await NextFrame();
  }
}

}  // namespace quorva::core
