/*
 * Ties scene objects to others: one turns toward the camera, one lies under a target as its
 * shadow, one copies a target's pose at a height offset, and one fits a trail's width to an
 * animal's scale. The last three work in Update from values taken at the start, while the first
 * runs as a task until its loop flag is cleared.
 */
#include "core/behaviours/followers.h"

#include "core/bus/message_customer.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/trail_renderer.h"
#include "platform/tween/shortcuts.h"

namespace quorva::core {

void Billboarding::Start() {
  StartRotate();
  mNextT = Time::Now();
}

void Billboarding::StartRotate() {
  SetEnabled(true);
  StartOwnerlessTask(KeepAiming());
}

void Billboarding::StopRotate() {
  IsLoop = false;
  SetEnabled(false);
}

Task Billboarding::KeepAiming() {
  constexpr float kPeriod = 0.3f;
  IsLoop = true;
  do {
    co_await NextFrame();
    // In a do loop, continue goes to the condition, so a waiting pass still notices that IsLoop
    // was cleared.
    if (Time::Now() < mNextT) continue;
    mNextT = Time::Now() + kPeriod;
    auto camera = MessageCustomer_Base::SendUniqueEventMessage<Ref<Camera>>(C_ARCamera::Req_U_ARCamera);
    if (!camera) camera = Camera::Main();
    // Each turn lasts one period, so it ends about when the next begins.
    if (camera) TweenYawToward(GetTransform(), camera->GetTransform()->Position(), kPeriod);
  } while (IsLoop);
}

void FakeShadow::Awake() {
  originScale = GetTransform()->LocalScale();
  originDist = GetTransform()->Position() - followTransform->Position();
}

void FakeShadow::Update() {
  if (followTransform) Follow();
  if (!ScaleTransform) return;
  const Vec3 scale = originScale * ScaleTransform->LocalScale();
  // An origin scale of (2, 5, 2) at a ScaleTransform scale of 0.5 gives (1, 1, 1): y is fixed.
  GetTransform()->SetLocalScale({scale.x, 1, scale.z});
}

void FakeShadow::Follow() {
  Transform& shadow = *GetTransform();
  // Comes before the world y is read below, so that the shadow stays on its parent's zero plane.
  shadow.SetLocalPosition(shadow.LocalPosition() * Vec3(1, 0, 1));
  const Vec3 scale = ScaleTransform    ? ScaleTransform->LocalScale()
                     : shadow.Parent() ? shadow.Parent()->LossyScale()
                                       : Vec3(1);
  const Vec3 under = followTransform->Position() + originDist * scale;
  const Vec3 angles = shadow.EulerAngles();
  shadow.SetWorldPose(
      {{under.x, shadow.Position().y, under.z}, Euler(angles.x, followTransform->EulerAngles().y, angles.z)});
}

void TargetTrackingWithYOffset::Awake() {
  if (target) StartTracking(target);
}

void TargetTrackingWithYOffset::StartTracking(Ref<Transform> newTarget) {
  target = newTarget;
  // Target at 1.5 and self at 0.5 give 1; when the target rises to 2, Update puts this at 1.
  yOffset = TargetInParentSpace().y - GetTransform()->LocalPosition().y;
  isStart = true;
}

void TargetTrackingWithYOffset::Update() {
  if (!isStart || !target) return;
  GetTransform()->SetRotation(target->Rotation());
  GetTransform()->SetLocalPosition(TargetInParentSpace() - kUp * yOffset);
}

Vec3 TargetTrackingWithYOffset::TargetInParentSpace() const {
  const Ref<Transform> parent = GetTransform()->Parent();
  return parent ? parent->InverseTransformPoint(target->Position()) : target->Position();
}

void TrailRenderSize::Awake() {
  startWidth = trailRenderer->startWidth;
  if (const Ref<Component> animal = GetComponentInParent<ISummonedAnimal>().As<Component>()) {
    target = animal->GetTransform();
  } else {
    LogError("SummonedAnimal Not Found Error");
    SetEnabled(false);
  }
}

void TrailRenderSize::Update() {
  // Starting from the first width avoids compounding: 0.1 at scale 3 stays 0.3 on every update.
  if (trailRenderer && target) trailRenderer->startWidth = startWidth * target->LocalScale().x;
}

}  // namespace quorva::core
