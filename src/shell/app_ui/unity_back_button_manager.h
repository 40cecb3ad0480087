#pragma once

#include "platform/scene/behaviour.h"

namespace quorva::shell {

/// The app's own back button, which stands in for the host's interface while a content that cannot be
/// photographed runs.
/// `Instance` is the first that woke, and reads as none once it is destroyed; later ones live on beside it.
class UnityBackButtonManager final : public Behaviour {
 public:
  static inline Ref<UnityBackButtonManager> Instance;

  /// What a click does: the flow's answer to the app's back button. The flow lies above this button, so the shell's
  /// registration fills it in.
  static inline void (*BackPressed)() = nullptr;

  /// Also fits this object's rectangle into the safe area.
  void ShowContentBackButton();
  void HideContentBackButton() { ContentBackButton->SetActive(false); }

  void OnClickUnityBackBtn();
  void ARObjectClear();

 private:
  void Awake() override;

  Ref<SceneObject> ContentBackButton;

  QUORVA_DESCRIBE(UnityBackButtonManager, Behaviour, Fields(ContentBackButton),
                  Methods(OnClickUnityBackBtn, ARObjectClear));
};

}  // namespace quorva::shell
