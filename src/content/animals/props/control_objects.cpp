/*
 * Switches parts of a model on and off while an animation state plays, with scaling, a rim light
 * flash and an optional effect. StartAnim announces a state's start, and the next StartAnim or
 * Update announces its end; the signal reaches each AnimControlObject, which reacts if the state
 * is its own. OnControl puts the target in the state it is to leave, then a task hides or shows
 * it. The controls share the owner's maps: one records which control last took a target, the other
 * which bones are already being scaled.
 */
#include "content/animals/props/control_objects.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/tween/shortcuts.h"

namespace quorva::animals {
namespace {

constexpr float kEffectSeconds = 2;
// Of the colour's duration.
constexpr float kFlashShare = 0.1f;
// With a colour duration of 1 second, Hide flashes for 0.1 seconds and Show waits 0.7 before its
// last scaling.
constexpr float kRestoreShare = 0.7f;

std::vector<AssetRef<Material>> RimMaterials(const SceneObject& target) {
  const Ref<Renderer> renderer = target.GetComponent<Renderer>();
  std::vector<AssetRef<Material>> materials;
  if (renderer) materials = renderer->OwnMaterials();
  // Targets without a renderer, or whose materials lack the rim colour, yield an empty list, so
  // the loops over it simply do nothing.
  std::erase_if(materials, [](const auto& material) { return !material || !material->HasProperty("_RimColor"); });
  return materials;
}

Ref<Transform> RootBoneOf(const SceneObject& target) {
  const Ref<SkinnedMeshRenderer> skinned = target.GetComponent<SkinnedMeshRenderer>();
  return skinned ? skinned->rootBone : nullptr;
}

}  // namespace

// Takes a copy of the record, so the target and the resting rim values must be filled in before
// this call.
void AnimControlObject::Setup(std::string animName, ControlObj info, Ref<AnimationPropController_Old> owner) {
  animationName = std::move(animName);
  controlInfo = info;
  controller = owner;
  controlInfo.targetObj->SetActive(controlInfo.startActive);
}

void AnimControlObject::OnDisable() {
  control_.Stop();
  if (controlInfo.targetObj) controlInfo.targetObj->SetActive(controlInfo.startActive);
}

void AnimControlObject::OnControl(const std::string& animaName, bool isAnimStart, bool isSingle) {
  if (animaName != animationName) return;
  // Several states may control the same target. The newest control takes it over and stops the
  // task of the one before, so that two tasks do not switch it in turn.
  const Ref<AnimControlObject> previous = std::exchange(controller->gameObjByControObj[controlInfo.targetObj], this);
  if (previous && previous != this) previous->Stop(false);
  control_.Stop();
  // Sets the state that the task will then reverse. For a part that rests hidden, a start gives
  // true == false, so it is hidden and then shown; an end gives false == false, so it is visible
  // and then hidden. This must follow the previous control's Stop, which sets the same object.
  controlInfo.targetObj->SetActive(isAnimStart == controlInfo.startActive);

  // At the state's start an isSingle target only returns to rest. It has already been recorded as
  // the target's holder, which is how ObjSetActiveSingle finds it later.
  if (controlInfo.isSingle && isAnimStart && !isSingle) return;
  if (controller->TestEffect && controlInfo.effectScale != Vec3(0)) SpawnEffect();
  control_ = StartTask(CoActiveControl(isSingle));
}

void AnimControlObject::Stop(bool isAnimStart) {
  if (!control_.IsRunning()) return;
  control_.Stop();
  controlInfo.targetObj->SetActive(isAnimStart == controlInfo.startActive);
}

void AnimControlObject::SpawnEffect() {
  const Ref<Transform> target = controlInfo.targetObj->GetTransform();
  const Ref<Renderer> renderer = target->GetComponent<Renderer>();
  const Ref<Transform> rootBone = RootBoneOf(*controlInfo.targetObj);
  const Vec3 position = renderer ? renderer->WorldBounds().center : target->Position();

  const Ref<SceneObject> effect = Instantiate(controller->TestEffect, Pose{position});
  // Only the x scale is read, so the model's scale is taken as uniform: 0.5 with an effect scale
  // of 2 gives 1.
  effect->GetTransform()->SetLocalScale((rootBone ? rootBone : target->Parent())->LossyScale().x *
                                        controlInfo.effectScale);
  Destroy(effect, kEffectSeconds);
  // Of the effects spawned in one announcement, the first keeps its sound and later ones lose
  // theirs, unless the target is isSingle. Announce resets the flag.
  const bool alreadyHeard = std::exchange(controller->isEffectSpawn, true);
  if (alreadyHeard && !controlInfo.isSingle) Destroy(effect->GetComponent<AudioSource>());
}

Task AnimControlObject::CoActiveControl(bool isSingleActive) {
  co_await Seconds(controller->WaitTime);
  if (controlInfo.targetObj->ActiveSelf()) {
    co_await Hide();
  } else if (!controlInfo.isSingle || isSingleActive) {
    co_await Show();
  }
}

Task AnimControlObject::Hide() {
  // The claim comes before the wait, so targets sharing the bone can join the list before the
  // shrink completes and hides them together.
  const Shared<ControlBoneInfo> bone = ClaimBone();
  const float flashSeconds = kFlashShare * controller->colorDuration;
  TweenRim(Color::White(), 0, flashSeconds);
  co_await Seconds(flashSeconds);
  // Another control scales this bone and will hide this target with its own, so only the flash was
  // left to do.
  if (!bone) co_return;
  const auto hideAll = [bone] {
    for (const Ref<SceneObject> target : bone->sameBoneObjs) target->SetActive(false);
    // The scale goes back to 1 once the objects are hidden, so that they are not still shrunk when
    // next activated.
    bone->boneTransform->SetLocalScale(Vec3(1));
  };
  TweenScale(bone->boneTransform, Vec3(0), controller->deactiveDuration).SetEase(Ease::InCubic).OnComplete(hideAll);
}

Task AnimControlObject::Show() {
  const Shared<ControlBoneInfo> bone = ClaimBone();
  controlInfo.targetObj->SetActive(true);
  if (bone && controlInfo.isSingle == controlInfo.isNotScaling) {
    bone->boneTransform->SetLocalScale(Vec3(0));
    TweenScale(bone->boneTransform, Vec3(1), controller->duration).SetEase(Ease::OutBack);
  }
  TweenRim(Color::White(), std::nullopt, controller->colorDuration);
  if (!controlInfo.isNotScaling) co_await Seconds(controller->activeTerm);
  TweenRim(controlInfo.startColor, controlInfo.startRimPower, controller->colorDuration);
  co_await Seconds(kRestoreShare * controller->colorDuration);
  if (bone && !controlInfo.isNotScaling) {
    TweenScale(bone->boneTransform, Vec3(1), controller->deactiveDuration).SetEase(Ease::InCubic);
  }
}

// The first control to ask in an announcement gets the bone, and later ones add their target to
// its list. An isSingle event does not clear the claims, so it gets null if the bone was taken at
// the state's start.
Shared<ControlBoneInfo> AnimControlObject::ClaimBone() {
  std::vector<Shared<ControlBoneInfo>>& bones = controller->animNameByControlBones[animationName];
  const Ref<Transform> scaled = ScaledTransform();
  for (const Shared<ControlBoneInfo>& bone : bones) {
    if (bone->boneTransform != scaled) continue;
    bone->sameBoneObjs.push_back(controlInfo.targetObj);
    return nullptr;
  }
  // A tween left from an earlier control can outlive its task, and would compete with the new one
  // for the same scale.
  KillTweens(scaled);
  return bones.emplace_back(MakeShared<ControlBoneInfo>(ControlBoneInfo{scaled, {controlInfo.targetObj}}));
}

Ref<Transform> AnimControlObject::ScaledTransform() const {
  const Ref<Transform> rootBone = RootBoneOf(*controlInfo.targetObj);
  // A skinned mesh follows its bones rather than its own transform, so the scaling has to go to
  // the root bone.
  return rootBone ? rootBone : controlInfo.targetObj->GetTransform();
}

void AnimControlObject::TweenRim(Color color, std::optional<float> power, float seconds) const {
  for (const AssetRef<Material>& material : RimMaterials(*controlInfo.targetObj)) {
    // Ends the rim tweens still running on this material. Without a power, _RimPower then stays at
    // the value it had reached.
    KillTweens(material);
    TweenColor(material, "_RimColor", color, seconds).SetEase(Ease::OutQuad);
    if (power) TweenFloat(material, "_RimPower", *power, seconds).SetEase(Ease::OutQuad);
  }
}

void AnimationPropController_Old::Awake() {
  const Ref<Transform> parent = SceneObject::Create("controObjsParent", GetTransform())->GetTransform();
  for (ObjectControlAnim& anim : objectControlAnims) {
    // Taken by reference, because AddControlObject completes the stored records, which OnEnable
    // and StartAnim read later.
    for (ControlObj& info : anim.controlRenderers) AddControlObject(anim.animName, info, parent);
  }
}

void AnimationPropController_Old::AddControlObject(const std::string& animName, ControlObj& info,
                                                   Ref<Transform> parent) {
  if (info.renderer) info.targetObj = info.renderer->Owner();
  for (const AssetRef<Material>& material : RimMaterials(*info.targetObj)) {
    // One colour and power are kept per target, so with several rim materials the last one's
    // values are restored to all.
    info.startColor = material->GetColor("_RimColor");
    info.startRimPower = material->GetFloat("_RimPower");
  }
  const auto control =
      SceneObject::Create(info.targetObj->Name() + "_Control", parent)->AddComponent<AnimControlObject>();
  control->Setup(animName, info, this);
  OnObjectControl.Connect(control, &AnimControlObject::OnControl);
}

void AnimationPropController_Old::OnEnable() {
  for (const ObjectControlAnim& anim : objectControlAnims) {
    for (const ControlObj& info : anim.controlRenderers) info.targetObj->SetActive(info.startActive);
  }
}

void AnimationPropController_Old::Update() {
  if (previousAnimation.empty() || targetTime == 0) return;
  const AnimatorStateInfo state = GetComponent<Animator>()->CurrentState();
  // The fraction ignores completed loops: at a target time of 0.9, a normalized time of 2.95 gives
  // 0.95 and ends the control. Matching the name keeps the time of a different state from ending
  // it.
  if (state.name == previousAnimation && glm::fract(state.normalizedTime) > targetTime) {
    Announce(std::exchange(previousAnimation, {}), false);
  }
}

void AnimationPropController_Old::StartAnim(const std::string& name) {
  if (!previousAnimation.empty()) Announce(previousAnimation, false);
  // Remembered even when no control is listed for it. Its end is then announced too, and no
  // control answers.
  previousAnimation = name;
  const auto anim = std::ranges::find(objectControlAnims, name, &ObjectControlAnim::animName);
  if (anim == objectControlAnims.end()) return;
  currentCtrlAnim = *anim;
  Announce(name, true);
}

void AnimationPropController_Old::Announce(const std::string& name, bool isAnimStart) {
  // Old claims are dropped so that each announcement hands out the bones afresh. A running hide
  // keeps its own shared reference to its record.
  animNameByControlBones[name].clear();
  isEffectSpawn = false;
  OnObjectControl.Emit(name, isAnimStart, false);
}

void AnimationPropController_Old::ObjSetActiveSingle(const std::string& objName) {
  for (const ControlObj& info : currentCtrlAnim.controlRenderers) {
    if (info.targetObj->Name() != objName) continue;
    // The control found is the last to have taken the target. If it belongs to another state,
    // OnControl ignores the call by its name check.
    const Ref<AnimControlObject>* const control = gameObjByControObj.Find(info.targetObj);
    if (control) (*control)->OnControl(currentCtrlAnim.animName, true, true);
    return;
  }
}

}  // namespace quorva::animals
