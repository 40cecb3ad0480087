/*
 * Hides the overlay once its instance is claimed and keeps the flag in step with it.
 */
#include "core/ui/loading_screen_manager.h"

#include "core/behaviour/singleton.h"

namespace quorva::core {

void LoadingScreenManager::Awake() {
  if (ClaimInstance(Instance, this)) Hide();
}

void LoadingScreenManager::SetShown(bool shown) {
  loadingScreen->SetActive(shown);
  isLoadingScreenOn = shown;
}

}  // namespace quorva::core
