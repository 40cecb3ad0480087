/*
 * Makes one-off changes to the scene. The two name-driven components search their own hierarchy
 * when called and do nothing if no object matches; the others run once, in Start or Awake.
 */
#include "core/behaviours/set_up.h"

#include "core/util/util_functions.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/skinned_mesh_renderer.h"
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

void SpownMeshCollider::Start() {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  // A mesh filter takes precedence; without one the object must have a skinned renderer, whose
  // shared mesh is used.
  AddComponent<MeshCollider>()->sharedMesh =
      filter ? filter->SharedMesh() : GetComponent<SkinnedMeshRenderer>()->sharedMesh;
}

void EnableDepthTexture::Start() { Camera::Main()->rendersDepthTexture = true; }

void DestroyComponent::Awake() {
  for (const Ref<Component> component : components) Destroy(component);
  Destroy(this);
}

void DestroyScreenFitQuad::Awake() {
  // The interface is not itself a component type, so the reference is converted before it is
  // destroyed.
  Destroy(GetComponent<IScreenFitQuad>().As<Component>());
  Destroy(this);
}

}  // namespace quorva::core
