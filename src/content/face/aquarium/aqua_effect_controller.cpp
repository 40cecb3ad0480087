/*
 * Runs a sheet of water up and down the camera's view, with fog, particles and sounds keyed to its
 * height. A converted environment record supplies the template and sounds; content start makes one
 * copy and begins the rise, and a native toggle or the public methods then switch direction. Each
 * direction pairs a tween that moves the surface with a coroutine that watches for it to cross the
 * middle of the view. Both directions share one task handle and the on, off and done flags, so a
 * start first stops the task before it. The tween's completion, not the coroutine's end, marks a
 * direction as done.
 */
#include "content/face/aquarium/aqua_effect_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "content/face/aquarium/aqua_channels.h"
#include "core/util/device_rotation.h"
#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/device/sensors.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/instantiate.h"
#include "platform/tween/shortcuts.h"

namespace quorva::aquarium {
namespace {

using Bus = core::MessageCustomer_Base;
using namespace core::Channel;

constexpr std::string_view kCategory = "AquaEffectController";
constexpr std::string_view kToggleCategory = "AquaAnimalSpawner_2D";
constexpr const char* kFogColor = "_TintColor";
constexpr int kSurface = 2, kOnParticle = 4, kLoopParticle = 5, kOffParticle = 6, kFog = 7;
constexpr float kFogSeconds = 3;
constexpr float kFallSeconds = 6;  ///< Always, however high the water stands.

}  // namespace

void AquaEffectController::Awake() { audio_ = GetComponent<AudioSource>(); }

void AquaEffectController::OnDestroy() {
  if (currentEffectObj) Destroy(currentEffectObj);
}

void AquaEffectController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_Native::Cb_NativeToggleBtn, this, &AquaEffectController::OnNativeToggle);
}

void AquaEffectController::ContentMainVOPConvert(const std::string&, const std::string&,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  // Records with another tag, or whose data does not convert, leave the template and sounds as
  // they were. Water that already exists keeps the template it was made from.
  if (!vop || vop->VOPTag != "AquaEnvironment") return;
  const std::optional<AquaEnvironmentObjectData> data = vop->VOPData().To<AquaEnvironmentObjectData>();
  if (!data) return;
  waterTemplate_ = data->waterEffetPrefab;
  sounds_ = data->waterEffSoundsData;
}

void AquaEffectController::ContentStart(const std::string& nodeType, const std::string&, const std::string&) {
  if (nodeType != ContentMainType) return;
  if (CreateEffect()) On_Effect();
}

bool AquaEffectController::CreateEffect() {
  // A repeated content start reuses the water, so the caller still goes on to `On_Effect`.
  if (currentEffectObj) return true;
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (!waterTemplate_ || !camera) {
    core::DevTool::SystemErrorLog(kCategory, "no water effect to make");
    return false;
  }
  const Ref<SceneObject> effect = Instantiate(waterTemplate_, camera->GetTransform());
  const Ref<Transform> root = effect->GetTransform();
  const auto particleAt = [&](int index) { return root->Child(index)->GetComponent<ParticleSystem>(); };
  // The fog has the highest index used, so this one count check also covers children 2, 4, 5 and
  // 6, which are fetched without a check of their own.
  const Ref<MeshRenderer> fog = root->ChildCount() > kFog ? root->Child(kFog)->GetComponent<MeshRenderer>() : nullptr;
  if (!fog || !fog->SharedMaterial() || !particleAt(kOnParticle) || !particleAt(kLoopParticle) ||
      !particleAt(kOffParticle)) {
    // The copy goes before `currentEffectObj` is set, so the on and off calls still do nothing and
    // a later content start tries again.
    DestroyImmediate(effect);
    core::DevTool::SystemErrorLog(kCategory, "{} lacks the water's children", waterTemplate_->Name());
    return false;
  }
  Bus::SendEventMessage(C_Native::Cb_OnContentActivate);
  currentEffectObj = effect;
  surface_ = root->Child(kSurface);
  onParticle_ = particleAt(kOnParticle);
  loopParticle_ = particleAt(kLoopParticle);
  offParticle_ = particleAt(kOffParticle);
  // The authored colour must be read before the fog is made transparent: it is the target of the
  // fade during a rise.
  orgFogColor = fog->SharedMaterial()->GetColor(kFogColor);
  fogMaterial_ = fog->OwnMaterial();
  fogMaterial_->SetColor(kFogColor, orgFogColor.WithAlpha(0));
  // Saved now because a fall overwrites the standing particles' start colours with transparent
  // ones, and the next rise needs the authored ones back.
  loopParticleColorDatas = StartColorsUnder(loopParticle_);
  offParticleColorDatas = StartColorsUnder(offParticle_);
  Vec3 position = surface_->LocalPosition();
  // Starts the water at the view's lower end. `ViewSpan` reads the surface's local z, so
  // `surface_` has to be set by this point.
  position.y = ViewSpan().x;
  surface_->SetLocalPosition(position);
  return true;
}

Vec2 AquaEffectController::ViewSpan() const {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  const Ref<Transform> eye = camera->GetTransform();
  const float depth = surface_->LocalPosition().z;
  const float bottom = eye->InverseTransformPoint(camera->ViewportToWorldPoint({0, 0, depth})).y;
  const float top = eye->InverseTransformPoint(camera->ViewportToWorldPoint({0, 1, depth})).y;
  // Ordered by value, so x is the lower end even if the viewport's bottom edge maps to the greater
  // y.
  return {std::min(bottom, top), std::max(bottom, top)};
}

void AquaEffectController::On_Effect() {
  if (!currentEffectObj) return;
  // Water that is already up only repeats its final state. A call during a rise passes this check
  // and starts the rise again from the present height.
  if (isWaterOn && isDone) return SendState(true, true);
  effectCoroutine.Stop();
  isDone = false;
  isWaterOff = false;
  isWaterOn = true;
  SendState(true, false);
  effectCoroutine = StartTask(Rise());
}

void AquaEffectController::Off_Effect() {
  if (!currentEffectObj) return;
  // Mirrors `On_Effect`: a finished fall is only reported again, while a rise or an unfinished
  // fall gives way to a new fall.
  if (isWaterOff && isDone) return SendState(false, true);
  effectCoroutine.Stop();
  isDone = false;
  isWaterOff = true;
  isWaterOn = false;
  SendState(false, false);
  effectCoroutine = StartTask(Fall());
}

void AquaEffectController::AquaToggleTest(bool value) { value ? On_Effect() : Off_Effect(); }

Task AquaEffectController::Rise() {
  PlaySound(sounds_.onSound, false);
  isEffectStart = true;
  // Clears whatever the last run left showing, including standing particles that a fall made
  // transparent but left active.
  for (const Ref<ParticleSystem>& system : {loopParticle_, onParticle_, offParticle_}) {
    system->Owner()->SetActive(false);
  }
  const Vec2 span = ViewSpan();
  const float height = surface_->LocalPosition().y;
  middleY = (span.x + span.y) / 2;
  // The last run's move outlives its coroutine, so stopping the task is not enough; two tweens
  // would drive the same y.
  KillTweens(surface_);
  // A rise from part of the way up takes that part of the time.
  const float share = span.y > span.x ? (span.y - height) / (span.y - span.x) : 0;
  // With a span of -1 to 1 and the surface at 0, the share is (1 - 0) / 2 = 0.5, so the default 6
  // seconds become 3. A span without height gives 0.
  TweenLocalPositionY(surface_, span.y, maxDuration * share).OnComplete({this, [this] {
                                                                           PlaySound(sounds_.loopSound, true);
                                                                           isDone = true;
                                                                           SendState(true, true);
                                                                         }});
  while (isEffectStart) {
    // Acts once, on the first frame at or above the middle; a rise that begins there acts at once.
    // The surface goes on moving after this loop ends.
    if (surface_->LocalPosition().y >= middleY) {
      TweenFog(orgFogColor);
      onParticle_->Owner()->SetActive(true);
      onParticle_->Play();
      isEffectStart = false;
      loopParticle_->Owner()->SetActive(true);
      // The colours have to be back before the particles play, or a rise after a fall would show
      // none.
      RestoreStartColors(loopParticleColorDatas);
      loopParticle_->Play();
    }
    co_await NextFrame();
  }
  effectCoroutine = {};
}

Task AquaEffectController::Fall() {
  TweenFog(orgFogColor.WithAlpha(0));
  PlaySound(sounds_.offSound, false);
  isEffectStart = true;
  // The standing particles fade by colour and stay active; the next rise is what deactivates them.
  MakeTransparent(loopParticle_);
  const Vec2 span = ViewSpan();
  middleY = (span.x + span.y) / 2;
  KillTweens(surface_);
  TweenLocalPositionY(surface_, span.x, kFallSeconds).OnComplete({this, [this] {
                                                                    isDone = true;
                                                                    SendState(false, true);
                                                                  }});
  while (isEffectStart) {
    // A fall that starts below the middle plays these particles on its first pass.
    if (surface_->LocalPosition().y <= middleY) {
      offParticle_->Owner()->SetActive(true);
      RestoreStartColors(offParticleColorDatas);
      offParticle_->Play();
      isEffectStart = false;
    }
    co_await NextFrame();
  }
  effectCoroutine = {};
}

void AquaEffectController::TweenFog(Color color) const {
  // A fade still running from the other direction would pull against this one.
  KillTweens(fogMaterial_);
  TweenColor(fogMaterial_, kFogColor, color, kFogSeconds);
}

void AquaEffectController::SendState(bool isOn, bool isDone) const {
  Bus::SendEventMessage(C_AQW::Cb_ChangedEffectState, isOn, isDone);
}

// One source carries all three sounds, so each new clip cuts off the last, as the falling sound
// ends the loop. Without a source the water runs silently.
void AquaEffectController::PlaySound(const AssetRef<AudioClip>& clip, bool looping) const {
  if (!audio_) return;
  audio_->loop = looping;
  audio_->Stop();
  audio_->SetClip(clip);
  audio_->Play();
}

std::map<Ref<ParticleSystem>, ColorRange> AquaEffectController::StartColorsUnder(Ref<ParticleSystem> system) {
  std::map<Ref<ParticleSystem>, ColorRange> colors;
  // Inactive systems count too, so the saved set does not depend on what is showing at the time.
  for (const Ref<ParticleSystem>& one : system->Owner()->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    colors[one] = one->startColor;
  }
  return colors;
}

void AquaEffectController::RestoreStartColors(const std::map<Ref<ParticleSystem>, ColorRange>& colors) {
  for (const auto& [system, color] : colors) {
    if (system) system->startColor = color;
  }
}

void AquaEffectController::MakeTransparent(Ref<ParticleSystem> system) {
  for (const Ref<ParticleSystem>& one : system->Owner()->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    const ColorRange& color = one->startColor;
    // A colour without a max uses its min for both ends, so the result is a range that is
    // transparent throughout.
    one->startColor = {color.min.WithAlpha(0), color.max.value_or(color.min).WithAlpha(0)};
  }
}

void AquaEffectController::OnNativeToggle(Arguments args) {
  const std::string nodeType = args.Or<std::string>(0);
  if (nodeType.empty()) return core::DevTool::SystemErrorLog(kToggleCategory, "node type is null");
  // Lowercased first, so "CTN-TOG" passes as well as "ctn-tog", anywhere in the node type.
  if (!Contains(ToLower(nodeType), "ctn-tog")) {
    return core::DevTool::SystemErrorLog(kToggleCategory, "unknown button type / type: {}", nodeType);
  }
  const bool on = args.Flag(1);
  on ? On_Effect() : Off_Effect();
}

void AquaEffectController::LateUpdate() {
  if (!currentEffectObj || !Gyroscope::Enabled()) return;
  float roll = 0;
  if (ar::ARCameraManager::ARType() == ar::EARCamera::ARFoundation) {
    // The camera itself carries the roll here, so the opposite angle cancels it: a camera at 20
    // degrees gives the water -20.
    roll = -ar::ARCameraManager::ARCamera()->GetTransform()->LocalEulerAngles().z;
  } else {
    // Other back ends take the roll from the device's attitude, turned into the scene's axes; the
    // last factor is a half turn about z.
    roll = EulerAngles(Euler(90, 90, 0) * core::DeviceRotation::GetAttribute() * QuatXYZW(0, 0, 1, 0)).z;
  }
  currentEffectObj->GetTransform()->SetLocalEulerAngles({0, 0, roll});
}

}  // namespace quorva::aquarium
