/*
 * Drives the AR camera's image pass to shake, zoom and tint the picture. Both behaviours look the
 * pass up once in Start and do without it if there is none. CameraShaker writes the pass's offset
 * from a task. ChromaticAberrationVisualizer animates its own aberration value in a task, and the
 * pass's signal hands that value to the material just before drawing. Both put the shared pass
 * back in order when they are destroyed.
 */
#include "face/effects/camera_effects.h"

#include <numbers>

#include "ar/session/ar_camera_manager.h"
#include "face/effects/spectrum.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"

namespace quorva::face {
namespace {

Vec2 InsideUnitCircle() {
  // The square root spreads the points evenly over the disc's area. A random value of 0.25 gives
  // radius 0.5, and that inner circle holds a quarter of the area; without the root, points would
  // crowd at the centre.
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  return std::sqrt(Random::Value()) * Vec2(std::cos(angle), std::sin(angle));
}

/// Puts the picture back where the camera gives it, however the shake ends.
struct OffsetReset {
  ~OffsetReset() {
    if (helper) helper->offset = Vec2(0);
  }
  Ref<CameraRenderImageHelper> helper;
};

}  // namespace

Ref<CameraRenderImageHelper> FindCameraImageHelper() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  return camera ? camera->GetComponent<CameraRenderImageHelper>() : nullptr;
}

void CameraShaker::Shake() {
  if (cameraRenderImagehelper) StartTask(Shaking());
}

Task CameraShaker::Shaking() {
  // It lives in the task's frame, so its destructor runs at the normal end, at the early co_return
  // and when the task is stopped.
  const OffsetReset reset{cameraRenderImagehelper};
  // Taken once, so that the random moves are made around one point and do not add up.
  const Vec2 origin = cameraRenderImagehelper->offset;
  for (float t = 0; t <= duration; t += Time::Delta()) {
    if (!cameraRenderImagehelper) co_return;
    // A duration of 0 still gets one step, at the curve's end, without a division by zero.
    const float strength = animationCurve.Evaluate(duration > 0 ? t / duration : 1);
    cameraRenderImagehelper->offset = origin + InsideUnitCircle() * strength * amotunt;
    co_await NextFrame();
  }
}

void CameraShaker::OnDestroy() {
  // Stopping the shakes puts the picture back.
  StopAllTasks();
}

void ChromaticAberrationVisualizer::Start() {
  cameraRenderImagehelper = FindCameraImageHelper();
  if (!cameraRenderImagehelper) return;
  ChromaticAbberationX = 0;
  if (EffectMat) EffectMat->SetFloat("_ChromaticAbberationX", 0);
  // With no EffectMat the pass has no material, makes a plain copy and does not emit
  // OnPreRenderMaterial.
  cameraRenderImagehelper->material = EffectMat;
  cameraRenderImagehelper->OnPreRenderMaterial.Connect(this, &ChromaticAberrationVisualizer::OnPreRenderMaterial);
}

void ChromaticAberrationVisualizer::OnPreRenderMaterial(const AssetRef<RenderTexture>&) {
  const AssetRef<Material>& material = cameraRenderImagehelper->material;
  if (!material) return;
  material->SetFloat("_AberrationOffsetX", ChromaticAbberationX);
  material->SetFloat("_ScaleX", cameraRenderImagehelper->scale.x);
  material->SetFloat("_ScaleY", cameraRenderImagehelper->scale.y);
}

void ChromaticAberrationVisualizer::Update() {
  if (!isAutoRun) return;
  if (SpectrumKernel::IsBeat(audioChannel, audioSensibility)) {
    // The exchange starts a shake on the first frame of a beat only; isBeat must fall back to
    // false before the next one.
    if (!std::exchange(isBeat, true)) Shake();
    if (!cameraRenderImagehelper) return;
    cameraRenderImagehelper->scale = Scale;
    // Half of what the zoom leaves out goes on either side, which keeps it centred: scale 0.8
    // gives offset 0.1, showing 0.1 to 0.9.
    cameraRenderImagehelper->offset = (Vec2(1) - Scale) * 0.5f;
  } else {
    isBeat = false;
    if (!cameraRenderImagehelper) return;
    // Covers a share of the remaining way each frame, so the zoom eases out. With lerpTime 5 and
    // 0.02 s the share is 0.1, and 0.8 becomes 0.82.
    const Vec2 scale = Lerp(cameraRenderImagehelper->scale, Vec2(1), lerpTime * Time::Delta());
    cameraRenderImagehelper->scale = scale;
    cameraRenderImagehelper->offset = (Vec2(1) - scale) * 0.5f;
  }
}

void ChromaticAberrationVisualizer::Shake() { StartTask(Shaking()); }

Task ChromaticAberrationVisualizer::Shaking() {
  for (float t = 0; t <= duration; t += Time::Delta()) {
    // Touches this object's field alone, so it runs without an image pass too.
    ChromaticAbberationX = Lerp(0.0f, amotunt, animationCurve.Evaluate(duration > 0 ? t / duration : 1));
    co_await NextFrame();
  }
  ChromaticAbberationX = 0;
}

void ChromaticAberrationVisualizer::OnDestroy() {
  if (!cameraRenderImagehelper) return;
  // The reference is to the pass's own field, so the values are reset before that field is
  // cleared. The material asset may outlive this object, and would otherwise keep the last frame's
  // values.
  if (const AssetRef<Material>& material = cameraRenderImagehelper->material) {
    material->SetFloat("_AberrationOffsetX", 0);
    material->SetFloat("_ScaleX", 1);
    material->SetFloat("_ScaleY", 1);
    cameraRenderImagehelper->material = nullptr;
  }
  // The next mask must find the picture as the camera gives it, beat or no beat.
  cameraRenderImagehelper->scale = Vec2(1);
  cameraRenderImagehelper->offset = Vec2(0);
  cameraRenderImagehelper->OnPreRenderMaterial.Disconnect(this, &ChromaticAberrationVisualizer::OnPreRenderMaterial);
}

}  // namespace quorva::face
