/*
 * Collects the node's stage records and gives the performer the selected one on Cb_Spawn.
 * Conversion files each record under its QELdata and selects it; the spawn makes that selection
 * the current key, which answers Req_U_CurrentStageKey, and clears the selection for the next
 * round.
 */
#include "content/volumetric/staging/stage_behavior.h"

#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "platform/base/log.h"

namespace quorva::volumetric {

using core::C_QUORVA4D;

void Quorva4D_StageBehavior::Awake() { Reset(); }

void Quorva4D_StageBehavior::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_QUORVA4D::Cb_Spawn, this, &Quorva4D_StageBehavior::OnSpawn);
  customer.Subscription_UniqueEventMessage(C_QUORVA4D::Req_U_CurrentStageKey, this,
                                           &Quorva4D_StageBehavior::AnswerStageKey);
}

void Quorva4D_StageBehavior::ContentMainVOPConvert(const std::string&, const std::string&,
                                                   const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop || vop->VOPTag != "Stage") return;
  // A key already present keeps its first record; converting it again only selects it.
  d_Stages.try_emplace(vop->QELdata, vop->VOPData().Or<Shared<Quorva4D_Stage_VOP>>());
  selectedStageKey = vop->QELdata;
}

void Quorva4D_StageBehavior::ARObjectDestory(const std::string&) { Reset(); }

void Quorva4D_StageBehavior::Reset() {
  d_Stages.clear();
  selectedStageKey.clear();
  currentStageKey.clear();
}

void Quorva4D_StageBehavior::OnSpawn(Arguments args) {
  // An unchanged key leaves the standing stage alone. After a spawn with "A", a spawn with no new
  // selection compares "" with "A", so the performer is given a null stage and the current key
  // becomes empty.
  if (selectedStageKey != currentStageKey) {
    const Ref<QuorvaAR4DCustom> performer = args.Or<Ref<QuorvaAR4DCustom>>(0);
    if (!performer) return;
    const auto found = d_Stages.find(selectedStageKey);
    currentStageKey = selectedStageKey;
    performer->InitializeStage(found != d_Stages.end() ? found->second : nullptr);
  }
  selectedStageKey.clear();
}

}  // namespace quorva::volumetric
