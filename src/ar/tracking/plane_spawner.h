#pragma once

#include "ar/tracking/spawn_poses.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/ui/text.h"

namespace quorva::ar {

/// Places what content announces with Cb_ARSpawn (object, [turn it away]). Without an anchor the object floats before
/// the camera (Cb_OnPreviewSetting) while one is sought, and then lands on it (Cb_ARLandingObject); Cb_ARPlaneSpawn
/// tells that it stands. What stood on a lost anchor is kept, and placed on the next.
class PlaneSpawner final : public core::QuorvaARVOPBehavior {
  void Awake() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentReady(const std::string&, const std::string&) override { spawnPoseDatas.clear(); }
  void ContentMainVOPConvert(const std::string&, const std::string&,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  void PlaneSpawnStart(Arguments args);
  void SpawnForAnchor();
  void OnAnchorDestroy();
  void SetPreviewObjectScaleInfo(Arguments args) { previewScaleInfo = args[1].As<float>(); }
  void ARPlaneGuideDisable() { guideText->Owner()->SetActive(false); }
  void SetSquareBottomHeight();

  void SetPreviewPose(Ref<Transform> target);
  void Land(Ref<Transform> target, float scale);
  void PlaceAtOnce(Ref<Transform> target, float scale);
  void KeepOnlyYaw(Transform& target) const;
  void SetContentActivate(bool active) const;

  const SpawnPoseData* GetPoseData(std::string_view name) const;
  float ScalingForCamDistance(const Transform& target, const Transform& anchor) const;
  Vec3 GetSpawnScale(float origin);

  bool isAlwaysTargetListClear = true;  ///< A new object replaces those that wait.
  bool isPreviewSpawn = true;
  bool isActiveEventEnabeld = true;   ///< The host hears when the content shows and hides.
  bool usePoseResetAtRespawn = true;  ///< Kept objects are placed as new ones, not at their old offsets.
  Ref<Text> guideText;
  std::string guideTextId;

  OrderedMap<std::string, SpawnPoseData> spawnPoseDatas;
  std::string loadedPoseData;
  bool isPoseDataChanged = false;
  std::optional<float> previewScaleInfo;  ///< What the user had made of an object that this one replaces.
  bool isPreviewSpawned = true;
  bool isRotate = false;
  std::vector<Ref<Transform>> spawnTargets;
  OrderedMap<Ref<Transform>, Pose> respawnTargetOffsetDict;

  QUORVA_DESCRIBE(PlaneSpawner, QuorvaARVOPBehavior,
                  Fields(isAlwaysTargetListClear, isPreviewSpawn, isActiveEventEnabeld, usePoseResetAtRespawn,
                         guideText, guideTextId));
};

}  // namespace quorva::ar
