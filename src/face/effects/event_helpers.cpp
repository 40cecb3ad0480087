/*
 * Carries out what authored event lists ask of animators, sounds, blend shapes, materials,
 * transforms and other objects. Calls that finish at once test their target and write straight to
 * it. Work that spans frames runs as tasks that add up `Time::Delta()`, and fades and blinks keep
 * a handle so that a running one can be stopped. The material setters and tweens share one path:
 * they ask the virtual `Slots()` for materials and apply the change to each.
 */
#include "face/effects/event_helpers.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/mesh.h"
#include "platform/scene/instantiate.h"
#include "platform/tween/shortcuts.h"

namespace quorva::face {
namespace {

// Fills only an empty reference, so an authored target wins over the object's own component. The
// lookup may find nothing, which is why the callers still test their target.
template <class T>
void DefaultToOwn(const Behaviour& helper, Ref<T>& target) {
  if (!target) target = helper.GetComponent<T>();
}

/// Slot `index` of the renderer's own copies, if it has one.
AssetRef<Material> OwnSlot(const Ref<Renderer>& renderer, int index) {
  // A negative index has to be refused before the cast to an unsigned size below, where -1 would
  // turn into a huge number. With two slots, indices 0 and 1 give a material and 2 gives null.
  if (!renderer || index < 0) return nullptr;
  const std::vector<AssetRef<Material>>& own = renderer->OwnMaterials();
  return index < static_cast<int>(own.size()) ? own[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void AnimatorHelper::Awake() { DefaultToOwn(*this, target); }

void AnimatorHelper::SetBool(bool value) {
  if (target) target->SetBool(property, value);
}

void AnimatorHelper::SetInteger(int value) {
  if (target) target->SetInteger(property, value);
}

void AnimatorHelper::SetFloat(float value) {
  if (target) target->SetFloat(property, value);
}

void AnimatorHelper::SetTrigger() { SetTrigger(property); }

void AnimatorHelper::SetTrigger(const std::string& name) {
  if (target) target->SetTrigger(name);
}

void AudioSourceHelper::Awake() { DefaultToOwn(*this, audioSource); }

void AudioSourceHelper::SoundPlay() {
  if (audioSource) audioSource->Play();
}

void AudioSourceHelper::FadeIn(float duration) {
  if (!audioSource) return;
  audioSource->Play();
  // Stops the fade under way first; otherwise two tasks would write the volume in the same frames.
  fade_.Stop();
  fade_ = StartTask(Fade(duration, true));
}

void AudioSourceHelper::FadeOut(float duration) {
  if (!audioSource) return;
  fade_.Stop();
  fade_ = StartTask(Fade(duration, false));
}

Task AudioSourceHelper::Fade(float duration, bool in) {
  // The division by `duration` is reached only when it is above zero, as a zero duration skips the
  // loop. Over 2 seconds, at 0.5 a fade in stands at 0.25 and a fade out at 0.75.
  for (float t = 0; t < duration; co_await NextFrame()) {
    t += Time::Delta();
    // The source can be destroyed while the task waits, so it is tested again after each frame.
    if (!audioSource) co_return;
    const float part = Clamp01(t / duration);
    audioSource->SetVolume(in ? part : 1 - part);
  }
  if (!audioSource) co_return;
  // Without a duration this is the only volume written. Playback stops last, once the sound is
  // silent.
  audioSource->SetVolume(in ? 1 : 0);
  if (!in) audioSource->Stop();
}

void AudioSourceHelper::SetAudioClip(AssetRef<AudioClip> clip) {
  if (audioSource) audioSource->SetClip(std::move(clip));
}

void AutoDestroy::Start() {
  CallAfter(lifeTime, {this, [this] { Destroy(Owner()); }});
}

void BlendShapeHelper::Awake() { DefaultToOwn(*this, target); }

bool BlendShapeHelper::HasShape(int shape) const {
  return target && target->sharedMesh && shape >= 0 &&
         shape < static_cast<int>(target->sharedMesh->Data().blendShapes.size());
}

void BlendShapeHelper::DoAnimation() {
  LogInfo("DoAnimation");
  StartTask(Animate());
}

// The task changes only `value`; `LateUpdate` carries it to the mesh, which is why `enable` is set
// first. It stays set at the end, so the final weight goes on being written until `Enable(false)`.
Task BlendShapeHelper::Animate() {
  enable = true;
  for (float t = 0; t < duration; co_await NextFrame()) {
    t += Time::Delta();
    // The curve is read over 0 to 1, whatever the duration, and the cap covers a last frame that
    // overshoots. With `endValue` 80 and `duration` 2, at 0.5 seconds the curve is read at 0.25; a
    // result of 0.5 there gives 40.
    value = Lerp(0.0f, static_cast<float>(endValue), curve.Evaluate(std::min(t / duration, 1.0f)));
  }
  // Ends on `endValue` even where the curve does not finish at 1.
  value = static_cast<float>(endValue);
}

// Writes once and leaves `value` alone, so while `enable` is set the next `LateUpdate` replaces
// this weight.
void BlendShapeHelper::SetBlendShape(float v) {
  if (HasShape(index)) target->SetBlendShapeWeight(index, v);
}

void BlendShapeHelper::FindIndex() {
  if (!target || !target->sharedMesh) return;
  if (const int found = target->sharedMesh->BlendShapeIndex(bsName); found >= 0) index = found;
}

void BlendShapeHelper::LateUpdate() {
  if (enable && HasShape(index)) target->SetBlendShapeWeight(index, value);
}

// Starts the next blink only when the last has ended; the random wait is part of the task. An
// empty curve list must not get through, since `Blink` picks from it without a test.
void EyeBlinkWithMaterial::Update() {
  if (!blinkCoroutine.IsRunning() && !blinkCurves.empty()) blinkCoroutine = StartTask(Blink());
}

void EyeBlinkWithMaterial::OnDisable() {
  blinkCoroutine.Stop();
  blinkCoroutine = {};
}

Task EyeBlinkWithMaterial::Blink() {
  co_await Seconds(Random::Range(minterm, maxterm));
  // The pick relies on `Range` leaving out its upper bound: three curves give 0 to 2. The curve is
  // copied, so the task does not depend on the list while it waits.
  const Curve curve = blinkCurves[static_cast<std::size_t>(Random::Range(0, static_cast<int>(blinkCurves.size())))];
  const float length = static_cast<float>(curve.Keys().size());
  float previous = 0;
  for (float t = 0; t < length; co_await NextFrame()) {
    t += Time::Delta();
    const float value = curve.Evaluate(t);
    // Touches the material only when the curve's value changes. The values 0, 0.4, 1, 1, 0 give no
    // change, half closed, closed, no change, open. Only exactly 0 and exactly 1 count as open and
    // closed.
    if (value == previous) continue;
    previous = value;
    if (!material) continue;
    if (value == 0) {
      material->SetMainTexture(OpenTexture);
    } else if (value == 1) {
      material->SetMainTexture(CloseTexture);
    } else if (HalfCloseTexture) {
      material->SetMainTexture(HalfCloseTexture);
    }
  }
}

void GameObjectHelper::InstantiateObject(AssetRef<Template> original) {
  if (!original) return;
  const Ref<SceneObject> made = isWorldSpace
                                    ? Instantiate(original, original->Root()->GetTransform()->WorldPose(), parent)
                                    : Instantiate(original, parent);
  gameObjects.push_back(made);
}

void GameObjectHelper::OnDestroy() {
  if (!togetherDestroy) return;
  for (const Ref<SceneObject>& made : gameObjects) {
    // A copy may have been destroyed elsewhere in the meantime, so each reference is tested.
    if (made) Destroy(made);
  }
}

void RandomTimeExcutor::Start() {
  if (autoRun) Run();
}

void RandomTimeExcutor::Run() {
  nextTime = Random::Range(minTime, maxTime);
  StartTask(Running());
}

Task RandomTimeExcutor::Running() {
  // `loop` is read only between waits: clearing it during a wait still lets that one call out, and
  // then the task ends. The first wait uses the time that `Run` drew.
  while (loop) {
    co_await Seconds(nextTime);
    timedEvent.Emit();
    nextTime = Random::Range(minTime, maxTime);
  }
}

void MaterialSlotSetter::SetColor(Color color) {
  for (const AssetRef<Material>& material : Slots()) material->SetColor(property, color);
}

void MaterialSlotSetter::SetFloat(float number) {
  for (const AssetRef<Material>& material : Slots()) material->SetFloat(property, number);
}

void MaterialSlotSetter::TweenSlotsColor(Color color, float duration, Ease ease) const {
  for (const AssetRef<Material>& material : Slots())
    quorva::TweenColor(material, property, color, duration).SetEase(ease);
}

void MaterialSlotSetter::TweenSlotsFloat(float number, float duration, Ease ease) const {
  for (const AssetRef<Material>& material : Slots())
    quorva::TweenFloat(material, property, number, duration).SetEase(ease);
}

void MaterialSlotSetter::KillSlotTweens() const {
  for (const AssetRef<Material>& material : Slots()) quorva::KillTweens(material);
}

void RendererMaterialHelper::Awake() { DefaultToOwn(*this, target); }

// Gives a list of one or none, so that the setters' loops need no case of their own for a missing
// renderer or slot.
std::vector<AssetRef<Material>> RendererMaterialHelper::Slots() const {
  AssetRef<Material> material = OwnSlot(target, index);
  return material ? std::vector{std::move(material)} : std::vector<AssetRef<Material>>{};
}

// Leaves out renderers without the slot, so positions here need not match those in `target`. For
// renderers with 2, 1 and 3 materials and `index` 1, the result has two entries.
std::vector<AssetRef<Material>> RendererMaterialListSetter::Slots() const {
  std::vector<AssetRef<Material>> slots;
  for (const Ref<Renderer>& renderer : target) {
    if (AssetRef<Material> material = OwnSlot(renderer, index)) slots.push_back(std::move(material));
  }
  return slots;
}

void TransformHelper::Awake() { DefaultToOwn(*this, target); }

void TransformHelper::SetParent(Ref<Transform> newParent) {
  if (target) target->SetParent(newParent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

void TransformHelper::SetPosition() {
  if (target) target->SetPosition(endVector3);
}

void TransformHelper::SetLocalPosition() {
  if (target) target->SetLocalPosition(endVector3);
}

void TransformHelper::SetLocalScale() {
  if (target) target->SetLocalScale(endVector3);
}

void TransformHelper::SetRotation() {
  if (target) target->SetRotation(Euler(endVector3));
}

void TransformHelper::SetLocalRotation() {
  if (target) target->SetLocalRotation(Euler(endVector3));
}

void TweenTransformHelper::TweenMove() { TweenPosition(target, endVector3, duration).SetEase(ease); }
void TweenTransformHelper::TweenLocalMove() { TweenLocalPosition(target, endVector3, duration).SetEase(ease); }
// The namespace is needed, as the member of the same name hides the free function inside this
// class.
void TweenTransformHelper::TweenScale() { quorva::TweenScale(target, endVector3, duration).SetEase(ease); }
void TweenTransformHelper::TweenRotate() { TweenRotation(target, Euler(endVector3), duration).SetEase(ease); }
void TweenTransformHelper::TweenLocalRotate() { TweenLocalRotation(target, Euler(endVector3), duration).SetEase(ease); }

void TweenTransformHelper::KillTweens() {
  if (target) quorva::KillTweens(target);
}

// The target is an object and not a component, so `DefaultToOwn` does not fit here.
void SendMessageValues::Awake() {
  if (!target) target = Owner();
}

void SendMessageValues::Send(const Value& value) const {
  if (target) target->SendMessage(methodName, value);
}

void AuthoredEventExcutor::Excute() {
  if (enable) onExcute.Emit();
}

// `enable` counts at the time of the call, so clearing it during the delay does not hold the event
// back. Each call has its own task: with a delay of 2, calls at 0 and 1 second emit at 2 and 3.
void AuthoredEventDelayExcutor::Excute() {
  if (enable) StartTask(Delayed());
}

Task AuthoredEventDelayExcutor::Delayed() {
  co_await Seconds(delay);
  onExcute.Emit();
}

}  // namespace quorva::face
