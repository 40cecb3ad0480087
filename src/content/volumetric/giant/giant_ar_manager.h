#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ar/manipulation/mode_manager.h"
#include "content/volumetric/giant/giant_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::giant {

class GiantARUIManager;
class HQARProperty;
class IntroEffect;

/// What the content holds of its packages.
struct GiantARVOPData {
  std::string Path;
  std::vector<GiantARPersona> GiantPersonas;
  std::optional<GiantARMotionFrameInfo> MotionFrameInfo;
};

/// The giant content, "GAR": one very large animal, played from one video on the floor some metres ahead. It lands
/// with a burst, then idles; each tap plays one of five motions, each with its ment. Coming too close first brings a
/// caution banner, and then sends the giant away in a puff of smoke, with a popup that summons it again.
///
/// The properties over the "Frame" record give nothing while the content has none, so that the plane controllers
/// take their own defaults.
/// The giant, with its manipulator, is a copy under the spawn point; it is destroyed when it is summoned again or the
/// content's objects go.
class GiantARManager final : public core::QuorvaARVOPBehavior {
 public:
  /// The first manager that woke, until it goes; a later one destroys its own object.
  static inline Ref<GiantARManager> Instance;

  void GiantAnimalSpawn(Arguments args);
  void ContentsInit();
  void CurrentGiantARDestory();
  void OnClose() { ContentsInit(); }

  const std::string& GiantVideoPath() const { return m_GiantVOPData.Path; }
  const std::vector<GiantARPersona>& GiantPersonas() const { return m_GiantVOPData.GiantPersonas; }
  std::optional<std::string> GiantARId() const;
  std::optional<float> GiantSpawnDistance() const;
  std::optional<float> GiantMaxDistance() const;
  std::optional<float> GiantMinDistance() const;
  std::optional<float> GiantDefaultScale() const;
  std::optional<float> GiantMaxScale() const;

  bool isDistanceCheck = false;
  bool IsTostOn = false;  ///< A caution banner is on screen.

  Ref<SceneObject> CurrentARObject;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;

  void ContentReady(const std::string& nodeType, const std::string& nodeId) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;

  void FollowSoundSwitch();
  void ContentsSpawn_internal(Ref<Transform> anchor);
  /// False when no giant with a video came of it; the popup then says why.
  bool Start_GiantArVideo_internal(Ref<Transform> _spawnPoint);
  void PersonaMentSetting_internal();
  void VideoChange_internal();
  void TapRule();
  void DistanceCheckStart_internal();
  Task PlayerDistanceCheckStream();
  void TooClose();
  void Resummon();
  void ShowError(const std::string& code, std::string_view log);

  AssetRef<Template> Prefab_Object;
  GiantARVOPData m_GiantVOPData;
  Ref<GiantARUIManager> m_cUIManager;
  Ref<HQARProperty> m_HQARProperty;
  AssetRef<Template> Manipulator_Prefab;
  Ref<ar::ManipulationModeManager> CurrentManipulatorMgr;
  Ref<IntroEffect> IntroEffect_;
  std::deque<int> m_qGiantMotion;
  Ref<SceneObject> m_SmokeEffect;
  TaskHandle m_DistancePointer;
  bool bTouchCheck = false;

  QUORVA_DESCRIBE(GiantARManager, QuorvaARVOPBehavior, Fields(Prefab_Object, Manipulator_Prefab),
                  FieldAs("IntroEffect", IntroEffect_), Fields(m_SmokeEffect),
                  Methods(ContentsInit, CurrentGiantARDestory, OnClose));
};

}  // namespace quorva::giant
