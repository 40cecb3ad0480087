#pragma once

#include "ar/tracking/spawn_poses.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::ar {

struct AnimalSpawnEffectProperty {
  AssetRef<Template> floatingEffect;
  AssetRef<Template> landingEffect;
};

/// Gives a spawned object its package's effects: one while it floats before the camera, and one as it lands.
class PlaneSpawnEffectManager final : public core::QuorvaARVOPBehavior {
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentReady(const std::string& nodeType, const std::string&) override;
  void ContentMainVOPConvert(const std::string&, const std::string&,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  void TakeEffect(const core::IVOPDataProperty& vop);
  void TakePoses(const core::IVOPDataProperty& vop);
  void OnARObjSummon(Arguments args);
  void CreateLandingEffect(Arguments args);

  AnimalSpawnEffectProperty currentSpawnEffectProp;
  OrderedMap<std::string, std::vector<EffectPoseData>> currentEffectPoseDatas;

  QUORVA_DESCRIBE(PlaneSpawnEffectManager, QuorvaARVOPBehavior);
};

}  // namespace quorva::ar
