/*
 * Three independent components that change how things look or where a part sits, each with its own
 * state. The shake and the clipping write values for drawing in Update and set them to a resting
 * value in OnDestroy, while the slide runs as a routine that MoveStart begins.
 */
#include "content/sitetour/games/shooter/stage_effects.h"

#include "ar/session/ar_camera_manager.h"
#include "core/util/bones.h"
#include "platform/base/log.h"
#include "platform/device/camera_background.h"
#include "platform/math/random_point.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace quorva::games {

void Com_CameraShakingForEntity::Awake() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  const Ref<CameraBackground> background = camera ? camera->GetComponent<CameraBackground>() : nullptr;
  if (background) camMat = background->backgroundMaterial;
}

void Com_CameraShakingForEntity::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Com_DamageCollider> damage = other->GetComponent<Com_DamageCollider>();
  if (damage && damage->targetEntityType == targetEntityType) ShakingCamera();
}

void Com_CameraShakingForEntity::SetOffset(Vec2 offset) {
  if (camMat) camMat->SetTextureOffset("_MainTex", offset);
}

void Com_CameraShakingForEntity::Update() {
  // Each frame of a shake draws a new offset. When the timer drops below zero, the next frame
  // resets it and the picture once, and idle frames then write nothing.
  if (timer > 0) {
    SetOffset(RandomInsideUnitCircle() * shakeAmount);
    timer -= Time::Delta();
  } else if (timer != 0) {
    timer = 0;
    SetOffset({});
  }
}

// The offset lives in the background's material, which can outlast this component, so a shake cut
// short must be undone here.
void Com_CameraShakingForEntity::OnDestroy() { SetOffset({}); }

void Com_ClipPosRender::Awake() {
  renderers = GetComponentsInChildren<Renderer>();
  Apply(Vec3(0, -1000, 0), Vec3(0, -1, 0));
}

void Com_ClipPosRender::Apply(Vec3 position, Vec3 forward) {
  mpb.SetVector("_ClipObjPos", Vec4(position, 0));
  mpb.SetVector("_ClipFowardDir", Vec4(forward, 0));
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) renderer->SetPropertyBlock(mpb);
  }
}

void Com_ClipPosRender::Update() {
  if (target) Apply(target->Position(), -target->Forward());
}

// Moves the plane far away, so that renderers that remain do not keep the portal's last position.
void Com_ClipPosRender::OnDestroy() { Apply(Vec3(0, 5000, 0), Vec3(0, -1, 0)); }

void TargetFindMove::MoveStart() {
  const Ref<Transform> node = core::UtilFunctions::RecursiveFindBoneEqual(GetTransform(), targetName);
  if (!node) return;
  LogError("MoveStart!");
  StartTask(Slide(node));
}

Task TargetFindMove::Slide(Ref<Transform> node) {
  const Vec3 startPos = node->LocalPosition();
  const Vec3 destLocalPos = startPos + moveDistance;
  float t = 0;
  // The node may go away during the wait, so it is tested before each use.
  while (node && Distance(node->LocalPosition(), destLocalPos) > 0.001f) {
    if (!IsGamePaused()) {
      t += Time::Delta();
      // Measured from the fixed start, not from the last position: 0.02 of 0.05 seconds gives 0.4
      // of the way. A duration of zero covers it in one step.
      node->SetLocalPosition(Lerp(startPos, destLocalPos, duration > 0 ? t / duration : 1));
    }
    co_await NextFrame();
  }
}

}  // namespace quorva::games
