#pragma once

#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva {
class Material;
}

namespace quorva::ar {
class ManipulationModeManager;
}

namespace quorva::volumetric {

class QuorvaAR4DCustom;
class Quorva4D_Data;

/// Runs one volumetric performer on the floor's anchor: collects the node's videos, stages, effects and size records,
/// places the performer with a manipulator once the anchor exists, dresses it, and fades its hologram and shadow out
/// and in when a later node brings another video. The host's sound switch plays and pauses it.
/// The performer, with its manipulator below it, hangs under the floor's anchor; it is made once the anchor exists and
/// destroyed when the content's objects go.
class Quorva4DManager final : public core::QuorvaARVOPBehavior {
 public:
  static constexpr const char* CLASS_NAME = "Quorva4DManager";
  static constexpr const char* MAIN_TYPE = "4DM";

  Ref<QuorvaAR4DCustom> Performer() const { return current4DVideoObj; }

  void VideoPlay();
  void VideoPause();

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;

  void StageSetting();
  void ARSetting();
  void VideoSetting();
  void VFXSetting();
  void AnchorCreated();
  void CreatePerformer(const std::string& path, const std::string& key);
  void StandOnAnchor(const std::string& key);
  void ChangeVideo(const std::string& path);
  void FadeIn();

  Ref<Quorva4D_Data> ContentVOPData;
  AssetRef<Template> Video_Prefab;
  AssetRef<Template> Manipulator_Prefab;
  Ref<SceneObject> DirectionalLight;

  std::string currentStageKey;
  std::string selectedVideoKey, selectedStageKey;
  Ref<QuorvaAR4DCustom> current4DVideoObj;
  Ref<ar::ManipulationModeManager> currentManipulator;
  AssetRef<Material> PerformerMaterial;
  AssetRef<Material> ShadowMaterial;

  QUORVA_DESCRIBE(Quorva4DManager, QuorvaARVOPBehavior,
                  Fields(ContentVOPData, Video_Prefab, Manipulator_Prefab, DirectionalLight),
                  Methods(VideoPlay, VideoPause));
};

}  // namespace quorva::volumetric
