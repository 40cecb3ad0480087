#pragma once

#include <string>

#include "content/volumetric/staging/stage_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::volumetric {

/// Gives the performer its material, the package's or the authored default, and fades its shadow in on the first
/// spawn and out when the video changes.
/// It keeps the node's material record until the node's AR object is destroyed; the performer's renderer shares the
/// record's material or the authored `defaultMaterial`.
class Quorva4D_MaterialBehavior final : public core::QuorvaARVOPBehavior {
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ARObjectDestory(const std::string&) override { materialVOP = nullptr; }

  void OnSpawnTweeingAnimation(Arguments args);
  void OnChangeAnimation(Arguments args);
  /// True when the performer had a renderer to take it.
  bool SetMaterial(const Ref<class QuorvaAR4DCustom>& performer);

  Shared<Quorva4D_Material_VOP> materialVOP;
  AssetRef<Material> defaultMaterial;

  QUORVA_DESCRIBE(Quorva4D_MaterialBehavior, QuorvaARVOPBehavior, Fields(defaultMaterial));
};

}  // namespace quorva::volumetric
