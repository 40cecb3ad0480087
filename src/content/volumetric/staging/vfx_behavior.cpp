/*
 * Keeps effect records as they are converted and, when a spawn is announced, gives the performer
 * the one selected last. The selection serves one spawn, because OnSpawn clears the key afterwards
 * while the records stay.
 */
#include "content/volumetric/staging/vfx_behavior.h"

#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"

namespace quorva::volumetric {

using Bus = core::MessageCustomer_Base;
using core::C_QUORVA4D;

void Quorva4D_VFXBehavior::Awake() { Reset(); }

void Quorva4D_VFXBehavior::SubscriptionBaseEventMessage(Bus& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_QUORVA4D::Cb_Spawn, this, &Quorva4D_VFXBehavior::OnSpawn);
}

void Quorva4D_VFXBehavior::ContentMainVOPConvert(const std::string&, const std::string&,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop || vop->VOPTag != "VFX") return;
  // The first record under an id stays; a later one with that id is dropped, though the id is
  // still selected.
  d_VFXs.try_emplace(vop->QELdata, vop->VOPData().Or<Shared<Quorva4D_VFX_VOP>>());
  selectedVFXKey = vop->QELdata;
}

void Quorva4D_VFXBehavior::ARObjectDestory(const std::string&) { Reset(); }

void Quorva4D_VFXBehavior::Reset() {
  d_VFXs.clear();
  selectedVFXKey.clear();
}

void Quorva4D_VFXBehavior::OnSpawn(Arguments args) {
  const Ref<QuorvaAR4DCustom> performer = args.Or<Ref<QuorvaAR4DCustom>>(0);
  if (!performer) return;
  const auto found = d_VFXs.find(selectedVFXKey);
  const Shared<Quorva4D_VFX_VOP> record = found != d_VFXs.end() ? found->second : nullptr;
  performer->InitializeVFX(record);
  if (!Bus::SendUniqueEventMessage<std::string>(C_QUORVA4D::Req_U_CurrentStageKey).empty()) {
    // Without a record, the empty strings play the stage's default animation and stop its music.
    performer->SetStageAnimation(record ? record->stageAnimationKey : "");
    performer->SetStageAudio(record ? record->key : "");
  }
  selectedVFXKey.clear();
}

}  // namespace quorva::volumetric
