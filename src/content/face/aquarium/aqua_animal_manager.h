#pragma once

#include "content/face/aquarium/aqua_animal_states.h"
#include "platform/scene/behaviour.h"

namespace quorva::aquarium {

class AquaAnimalAnimationController;
class AquaAnimal_MoveController;

/// On the root of a sea animal: one face for its animation and its movement, which live on two companions.
/// The companions are authored in the animal's template and only referred to; they go with the animal.
class AquaAnimalManager final : public Behaviour {
 public:
  EAquaAnimalAnimState CurrentAnimationState() const;
  void Set_AnimationState(EAquaAnimalAnimState state);
  void Set_AnimationParam(const std::string& paramName, float value);

  /// Starts the move stream afresh.
  void Play_PathMove();
  void Pause_PathMove();

  /// Once the animal plays MOVE, it swims to `target` (to leave the view, with `isOutro`) and then rides it;
  /// `onTrackingEnd` runs when it has settled there.
  void Start_TargetTracking(Ref<Transform> target, Action onTrackingEnd, bool isOutro);

  /// Plays one of the interaction clips, unless the animal is still arriving or already busy.
  void Start_Interaction(Action onStart, Action onEnd);

  Ref<Transform> OriginAnchor;  ///< Its parent when it woke.
  Ref<Transform> InteractionAnchor;
  Ref<AquaAnimal_MoveController> MoveController;
  Ref<AquaAnimalAnimationController> AnimationController;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Task TargetTracking();

  TaskHandle moveTask_;
  bool moveTaskKept_ = false;  ///< Cut off by a deactivation: it starts again on the next activation.
  Ref<Transform> moveTarget_;
  Action onMoveEnd_;
  bool isOutroMove_ = false;

  QUORVA_DESCRIBE(AquaAnimalManager, Behaviour,
                  Fields(OriginAnchor, InteractionAnchor, MoveController, AnimationController),
                  Methods(Play_PathMove, Pause_PathMove));
};

}  // namespace quorva::aquarium
