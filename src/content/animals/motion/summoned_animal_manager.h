#pragma once

#include "content/animals/motion/animal_audio_controller.h"
#include "content/animals/motion/old_animal_animation_controller.h"
#include "core/components/trail_render_size.h"

namespace quorva::animals {

/// Leads to the motion player and the sound controller, wherever in the animal they are.
/// It only refers to them, and to the facade and the animator that it is told of: all are parts of the same animal.
class InteractionAnimal : public Behaviour, public IInteractionAnimal {
 public:
  void Init(const BaseAnimatorProperty& animatorProperty, const MotionList& animationSettingDatas,
            const Action& onInitComplete, MotionListener onAnimStart) final;
  void Set_Animation(const Shared<AnimationSettingData>& settingData) final;
  void Start_RandomAnimation() final { animationController->Start_RandomAnimation(); }
  void Start_Animation(const std::string& animationVopName) final;
  void End_Animation() final { animationController->End_Animation(); }
  void Set_IsRandomMotion(bool isRandomMotion) final { animationController->IsRandomMotion = isRandomMotion; }
  void Confirm_RandomMotions() final { animationController->Confirm_RandomAnimation(); }

  Ref<SceneObject> animalObject() const final { return Owner(); }
  Ref<AnimalManager> AnimalMgr() const final { return manager_; }
  void SetAnimalMgr(Ref<AnimalManager> manager) final { manager_ = manager; }
  Ref<Animator> AnimalAnimator() const final { return animator_; }
  void SetAnimalAnimator(Ref<Animator> animator) final { animator_ = animator; }

  /// For authored animation events.
  void Start_Audio(const std::string& audioKey) { animalAudioController->Start_Sound(audioKey); }

 protected:
  Ref<IOldAnimalAnimationController> animationController;

 private:
  Ref<IAnimalAudioController> animalAudioController;
  Ref<AnimalManager> manager_;
  Ref<Animator> animator_;

  QUORVA_DESCRIBE(InteractionAnimal, Behaviour, Fields(animationController, animalAudioController),
                  Methods(Start_Audio));
};

/// Answers a tap on any animal with a random motion.
class SummonedAnimalManager final : public InteractionAnimal, public core::ISummonedAnimal {
 public:
  void OnTouch(ETouchState touchState) override;

  QUORVA_DESCRIBE(SummonedAnimalManager, InteractionAnimal);
};

/// Ignores touches.
class SummonedAnimalManager_New final : public InteractionAnimal {
 public:
  void OnTouch(ETouchState) override {}

  QUORVA_DESCRIBE(SummonedAnimalManager_New, InteractionAnimal);
};

}  // namespace quorva::animals
