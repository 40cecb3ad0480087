#pragma once

#include <string>

#include "content/animals/scenery/movers.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva {
class PathTween;
}

namespace quorva::aquarium {

class AquaAnimalManager;

/// Lays the swim path round the face when the water begins to rise, sends the animal to its start once the water is
/// up, and lets it ride the path from then on. A touch on the animal plays an interaction, which halts the path.
///
/// The path template holds a `PathTween`, the follower, somewhere under its root. "GyroAnchor", which it hangs under
/// the AR camera, rolls with the phone; its child "OutroPath" is where the outro takes the animal.
/// Each rise lays a new copy of the path under `FaceAnchor`; an earlier one stays there, unused, and goes with the
/// content's template. The newest copy and "GyroAnchor" are destroyed with this controller.
class AnimalPathController final : public core::QuorvaARVOPBehavior {
 public:
  /// Takes the animal before the camera and sinks it out of view; `onStart` runs when it gets there.
  void Start_OutroMove(Action onStart);

  Ref<Transform> FaceAnchor;  ///< Parent of the path; follows the face.

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ARObjectDestory(const std::string& nodeId) override;

  void OnChangedEffectState(Arguments args);
  void OnCommonSpawnARSetting(Arguments args);
  void CreatePath();
  void StartIntroRun();
  void TouchTest();
  void Sink();

  float animalStartDistance = 0;
  AssetRef<Template> pathTemplate_;
  Ref<SceneObject> currentPathObj;
  Ref<PathTween> pathFollower_;
  Ref<AquaAnimalManager> currentAnimalManager;
  Ref<Transform> cameraGyroAnchor;
  Ref<Transform> outroPath;

  QUORVA_DESCRIBE(AnimalPathController, QuorvaARVOPBehavior, Fields(FaceAnchor));
};

/// Drives an animal round a `RotatePath` from the keyboard, without the water: Q swims to the path and rides it, W
/// halts the path, E starts over from the world's origin.
class PathTestController final : public Behaviour {
 public:
  Ref<Transform> PathTarget;
  Ref<animals::RotatePath> RotatePath;
  Ref<AquaAnimalManager> Animal;

 private:
  void Update() override;
  void SwimToPath();

  QUORVA_DESCRIBE(PathTestController, Behaviour, Fields(PathTarget, RotatePath, Animal));
};

}  // namespace quorva::aquarium
