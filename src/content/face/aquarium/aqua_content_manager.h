#pragma once

#include <optional>
#include <string>

#include "content/face/aquarium/aqua_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::aquarium {

class AquaAnimalManager;

/// Spawns the sea animal when the water begins to rise and, once it is up and a face is tracked, places it below and
/// in front of the face. After its intro the animal shows exactly while the face is tracked.
/// The animal is a child of this object: one at a time, destroyed when the content's objects go or this is disabled.
class AquaContentManager final : public core::QuorvaARVOPBehavior {
 public:
  Ref<AquaAnimalManager> CurrentAnimal() const { return currentAnimal; }

  std::string ContentMainType = "AQW";
  Ref<Transform> FaceAnchor;  ///< Follows the face, turned toward the camera.

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnChangedEffectState(Arguments args);
  void OnFaceTrackingChange(Arguments args);

  /// Makes the animal hidden, with the move record's values, and announces it. A broken template makes nothing.
  void Spawn_Animal();
  void StartIntro();
  Task Start_Intro();
  void DestroyAnimal();

  bool isFaceTracking = false;
  bool isAnimalActivation = false;  ///< The water is up, so the animal may show.
  std::optional<AquaAnimalVOP> animalData_;
  std::optional<AquaAnimalMoveData> moveData_;
  Ref<AquaAnimalManager> currentAnimal;
  TaskHandle currentEventCoroutine;

  QUORVA_DESCRIBE(AquaContentManager, QuorvaARVOPBehavior, Fields(ContentMainType, FaceAnchor));
};

}  // namespace quorva::aquarium
