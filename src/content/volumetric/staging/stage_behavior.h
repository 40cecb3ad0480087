#pragma once

#include <map>
#include <string>

#include "content/volumetric/staging/stage_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::volumetric {

/// Puts the node's stage around its performer whenever the performer is spawned or changes video. It runs before
/// the other companions, so that the effect behaviour, which asks for the current stage, sees the new one.
/// It keeps the node's stage records, shared with their objects, until the node's AR object is destroyed; the stage
/// itself is built and owned by the performer.
class Quorva4D_StageBehavior final : public core::QuorvaARVOPBehavior {
 public:
  const std::string& CurrentStageKey() const { return currentStageKey; }

 private:
  int importance() const override { return 12; }
  void Awake() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ARObjectDestory(const std::string& nodeId) override;

  void OnSpawn(Arguments args);
  std::string AnswerStageKey() { return currentStageKey; }
  void Reset();

  std::map<std::string, Shared<Quorva4D_Stage_VOP>> d_Stages;
  std::string selectedStageKey;
  std::string currentStageKey;

  QUORVA_DESCRIBE(Quorva4D_StageBehavior, QuorvaARVOPBehavior);
};

}  // namespace quorva::volumetric
