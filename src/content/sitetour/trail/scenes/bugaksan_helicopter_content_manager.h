#pragma once

#include <optional>
#include <string>

#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "content/sitetour/trail/intro/bugaksan_intro_manager.h"
#include "platform/base/observable.h"

namespace quorva {
class Animator;
}
namespace quorva::core {
class TargetTrackingWithYOffset;
}

namespace quorva::trail {

class AnimationEventController;

QUORVA_ENUM(HEL_CONTENT_SCENARIO, Intro = 0, OpenDoor, Landing, CloseDoor, Outro);

/// How the helicopter scene is put together and timed.
struct HELContentAdditionalDataVOP {
  AssetRef<Template> parentPrefab;                 ///< The scene's root, parent of helicopter and character.
  std::string charStrAnimName = "Landing";         ///< Carried along; the landing always plays the clip "Landing".
  std::string charEndAnimName = "First";           ///< The character clip whose end starts the flight again.
  float doorCloseTime = 0;                         ///< Seconds into the character's "Landing" at which the door closes.
  AssetRef<AnimatorController> charPosController;  ///< Moves the character model down from the cabin.

  QUORVA_DESCRIBE(HELContentAdditionalDataVOP, void,
                  Fields(parentPrefab, charStrAnimName, charEndAnimName, doorCloseTime, charPosController));
};

class HELContentAdditionalDataVOPProperty final : public core::VOPDataProperty<HELContentAdditionalDataVOP> {
  QUORVA_DESCRIBE(HELContentAdditionalDataVOPProperty, VOPDataProperty);
};

/// A helicopter flies in with the character, opens its right door, lets the character step down, closes the door
/// and flies off; when the character's last clip ends it all begins again. The end events of the helicopter's, the
/// door's and the character's clips move the scenario on.
/// The helicopter and the character hang under one root that it makes under this object when the content starts,
/// and hands to the plane spawner, which places it.
class BugaksanHelicopterContentManager final : public BugaksanARContentManager {
 public:
  static constexpr const char* HEL_CONTENT_DATA = "HEL_CONTENT";
  static constexpr const char* HELICOPTER_VOP_TAG = "Bug_HEL_Model";
  static constexpr const char* CHAR_VOP_TAG = "Bug_Char_Model";
  static constexpr const char* PRESET_VOP_TAG = "Bug_Char_Preset";

  void ARContentStart() override { StartContent(); }
  void StartContent();
  void OnSpawned(Arguments args);
  void OnEndAnimation_Door(const std::string& animName);
  void OnEndAnimation_Heli(const std::string& animName);
  void OnEndAnimation_Char(const std::string& animName);
  void OnChangeScenario(const HEL_CONTENT_SCENARIO& state);

  /// The current step; none until the helicopter is on the plane.
  std::optional<HEL_CONTENT_SCENARIO> Scenario() const;

  bool isTestMode = false;  ///< Takes the preset and the scenario record from the template instead of the package.
  AssetRef<BugaksanCharacterDataVOPProperty> testAsset;
  AssetRef<HELContentAdditionalDataVOPProperty> testAsset2;

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void SetStep(HEL_CONTENT_SCENARIO step);
  void SetRiding(bool riding);

  AssetRef<Template> loadedHelModel;
  AssetRef<Template> loadedCharModel;
  BugaksanCharData loadedCharPreset;
  HELContentAdditionalDataVOP additionalData;
  Ref<SceneObject> helicopter;
  Ref<SceneObject> preset;
  Ref<AnimationEventController> curHelEvtCtrl;
  Ref<AnimationEventController> curHelDoorEvtCtrl;
  Ref<AnimationEventController> curCharEvtCtrl;
  Ref<Animator> charPosAnimator;
  Ref<core::TargetTrackingWithYOffset> riding_;
  std::optional<Observable<HEL_CONTENT_SCENARIO>> curScenarioState;

  QUORVA_DESCRIBE(BugaksanHelicopterContentManager, BugaksanARContentManager, Fields(isTestMode, testAsset, testAsset2),
                  Methods(StartContent));
};

}  // namespace quorva::trail
