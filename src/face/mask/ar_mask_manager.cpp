/*
 * Passes requests from the bus on to the mask helper that it adds on waking. Masks thus register
 * and remove their face updates without knowing the helper; while there is none, such requests are
 * dropped and the tracking question is answered with false.
 */
#include "face/mask/ar_mask_manager.h"

#include "core/behaviour/singleton.h"

namespace quorva::face {

using core::C_MSK;

void ARMaskManager::Awake() {
  core::ClaimInstance(Instance, this, core::ClaimPolicy::LastWins);  // Never cleared.
  aRMaskEngineHelper = AddComponent<ARCoreMaskHelper>();
}

void ARMaskManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(C_MSK::Req_RegistFaceUpdate, this, &ARMaskManager::RegistFaceUpdateEvent);
  customer.Subscription_EventMessage(C_MSK::Req_UnRegistFaceUpdate, this, &ARMaskManager::UnRegistFaceUpdateEvent);
  // Subscribed as unique because the sender uses the returned flag at once, unlike the two
  // requests above.
  customer.Subscription_UniqueEventMessage(C_MSK::Req_U_GetCurrentIsTracking, this, &ARMaskManager::GetIsFaceTracking);
}

bool ARMaskManager::GetIsFaceTracking(Arguments args) {
  return aRMaskEngineHelper && aRMaskEngineHelper->GetIsFaceTracking(args);
}

FaceUpdateAction ARMaskManager::ActionOf(Arguments args) { return args.Or<FaceUpdateAction>(0); }

void ARMaskManager::RegistFaceUpdateEvent(Arguments args) {
  if (aRMaskEngineHelper) aRMaskEngineHelper->RegistUpdateEvent(ActionOf(args));
}

void ARMaskManager::UnRegistFaceUpdateEvent(Arguments args) {
  if (aRMaskEngineHelper) aRMaskEngineHelper->UnRegistUpdateEvent(ActionOf(args));
}

}  // namespace quorva::face
