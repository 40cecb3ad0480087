/*
 * Render types are registered before the animation components and assets, and the model code is
 * then handed `AnimationClip::FromModel` as the factory through which a model's clips come out as
 * animation clips.
 */
#include "platform/animation/register_types.h"

#include "platform/animation/animator.h"
#include "platform/animation/ccd_solver.h"
#include "platform/animation/director.h"
#include "platform/animation/trailing_bones.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/model_clip.h"
#include "platform/render/register_types.h"

namespace quorva {

void RegisterAnimationTypes() {
  RegisterRenderTypes();
  Register<AnimationClip, AnimatorController, AnimatorOverrideController, Animator, CcdSolver, SpineAnimator,
           TailAnimator, Timeline, Director>();
  SetModelClipFactory(AnimationClip::FromModel);
}

}  // namespace quorva
