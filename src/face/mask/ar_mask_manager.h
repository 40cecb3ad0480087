#pragma once

#include "core/behaviour/quorva_ar_behavior.h"
#include "face/mask/mask_engine_helper.h"

namespace quorva::face {

/// The bus front of the mask helper, which it adds to its own object, and the owner of `C_MSK`:
///
///     Req_RegistFaceUpdate, Req_UnRegistFaceUpdate [FaceUpdateAction] (queued): another type adds an empty entry
///     Req_U_GetCurrentIsTracking [] -> bool
///     Cb_OnMaskCreate [] (queued): a mask has started
///     Cb_OnTrackongStateChange [bool tracking] (queued): sent by the helper on each change
class ARMaskManager final : public core::QuorvaARBehavior {
 public:
  /// The last manager that woke; never cleared.
  static inline Ref<ARMaskManager> Instance;

  Ref<MaskHelperBase> aRMaskEngineHelper;

 private:
  void Awake() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;

  void RegistFaceUpdateEvent(Arguments args);
  void UnRegistFaceUpdateEvent(Arguments args);
  bool GetIsFaceTracking(Arguments args);
  static FaceUpdateAction ActionOf(Arguments args);

  QUORVA_DESCRIBE(ARMaskManager, QuorvaARBehavior);
};

}  // namespace quorva::face
