#include "core/components/target_finders.h"

#include "core/util/bones.h"
#include "platform/animation/animator.h"
#include "platform/tween/shortcuts.h"

namespace quorva::core {

void TargetFindAddAnimator::AddAnimator() {
  const Ref<Transform> target = UtilFunctions::RecursiveFindBone(GetTransform(), targetName);
  if (target) target->GetOrAddComponent<Animator>()->SetController(animatorController);
}

void TargetFindScaler::Scaling(float endValue) {
  const Ref<Transform> target = UtilFunctions::RecursiveFindBoneEqual(GetTransform(), targetName);
  if (target) TweenScale(target, Vec3(endValue), duration).SetEase(Ease::OutQuad);
}

}  // namespace quorva::core
