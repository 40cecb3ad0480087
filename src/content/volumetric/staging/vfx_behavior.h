#pragma once

#include <map>
#include <string>

#include "content/volumetric/staging/stage_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::volumetric {

/// Gives the performer the node's effect sequence on every spawn or change of video, and, while a stage stands,
/// the stage animation and music that the effect record names.
/// It keeps the node's effect records, shared with their objects, until the node's AR object is destroyed; the
/// effects themselves are made and owned by the performer.
class Quorva4D_VFXBehavior final : public core::QuorvaARVOPBehavior {
  void Awake() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ARObjectDestory(const std::string& nodeId) override;

  void OnSpawn(Arguments args);
  void Reset();

  std::map<std::string, Shared<Quorva4D_VFX_VOP>> d_VFXs;
  std::string selectedVFXKey;

  QUORVA_DESCRIBE(Quorva4D_VFXBehavior, QuorvaARVOPBehavior);
};

}  // namespace quorva::volumetric
