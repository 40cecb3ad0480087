/*
 * Advances the animators and then the directors in each animation phase, guarding every call
 * separately.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/animation/director.h"
#include "platform/base/clock.h"

namespace quorva::detail {

AnimationSystem::AnimationSystem() { Scene::Current().On(Phase::Animation).Connect(this, &AnimationSystem::Step); }

void AnimationSystem::Step() {
  // The loops walk copies, so a component may join or leave the lists meanwhile. Each entry is
  // tested only when its turn comes, as an earlier one may have disabled it.
  steppingAnimators_ = animators;
  for (const Ref<Animator> animator : steppingAnimators_) {
    if (animator && animator->IsActiveAndEnabled()) Guarded("An animator", [&] { animator->Advance(Time::Delta()); });
  }
  steppingDirectors_ = directors;
  for (const Ref<Director> director : steppingDirectors_) {
    if (director && director->IsActiveAndEnabled() && director->IsPlaying()) {
      Guarded("A director", [&] { director->Advance(Time::Delta()); });
    }
  }
}

}  // namespace quorva::detail
