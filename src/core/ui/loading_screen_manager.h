#pragma once

#include "platform/scene/behaviour.h"

namespace quorva::core {

/// The one full-screen loading overlay. Calls do not nest: one `Hide` ends any number of `Show`s.
class LoadingScreenManager final : public Behaviour {
 public:
  static inline Ref<LoadingScreenManager> Instance;

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  bool IsLoadingScreenOn() const { return isLoadingScreenOn; }

 private:
  void Awake() override;
  void SetShown(bool shown);

  Ref<SceneObject> loadingScreen;
  bool isLoadingScreenOn = false;

  QUORVA_DESCRIBE(LoadingScreenManager, Behaviour, Fields(loadingScreen), Methods(Show, Hide));
};

}  // namespace quorva::core
