#pragma once

#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "core/util/transform_pose_data.h"

namespace quorva::volumetric {

class QuorvaAR4DCustom;

/// The house content ("4DS-VID"): places the package's house on the floor, turned to the user, to be moved and
/// turned but not scaled.
/// The house is made under this object and handed to the plane spawner, which hangs it under the floor's anchor.
class Quorva4D_House_Manager final : public core::QuorvaARVOPBehavior {
 public:
  Ref<SceneObject> CurrentHouse() const { return currentHouse; }

 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;

  AssetRef<Template> housePrefab;
  Ref<SceneObject> currentHouse;

  QUORVA_DESCRIBE(Quorva4D_House_Manager, QuorvaARVOPBehavior);
};

/// Puts a performer into whatever the plane spawner places, at the pose and with the video that the template
/// authors.
/// The performer is a child of what was placed, and goes with it.
class Quorva4D_House_VideoController final : public core::QuorvaARVOPBehavior {
 public:
  Ref<QuorvaAR4DCustom> CurrentVideo() const { return currentVideo; }

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  /// It knows the package's "Video" and "VideoPose" objects, and keeps to what is authored.
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void OnSpawn(Arguments args);

  AssetRef<Template> video_Prefab;
  std::string currentVideoPath;
  core::TransformPoseData loadedPoseData;
  Ref<QuorvaAR4DCustom> currentVideo;

  QUORVA_DESCRIBE(Quorva4D_House_VideoController, QuorvaARVOPBehavior,
                  Fields(video_Prefab, currentVideoPath, loadedPoseData));
};

}  // namespace quorva::volumetric
