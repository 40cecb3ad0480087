#include "core/components/movers.h"

#include "platform/physics/rigidbody.h"

namespace quorva::core {

void ConstantTransform::Update() {
  Transform& transform = *GetTransform();
  const Vec3 step = translation * Time::Delta();
  transform.SetPosition(transform.Position() + (translationSpace == Space::World ? step : transform.Rotation() * step));
  const Quat turn = Euler(rotation * Time::Delta());
  transform.SetRotation(rotationSpace == Space::World ? turn * transform.Rotation() : transform.Rotation() * turn);
}

void LocalRotater::Update() {
  GetTransform()->SetLocalEulerAngles(GetTransform()->LocalEulerAngles() + EulerSpeed * Time::Delta());
}

void StepRotation::Update() {
  constexpr float kEagerness = 10;
  GetTransform()->SetRotation(SlerpUnclamped(GetTransform()->Rotation(), targetRotation, Time::Delta() * kEagerness));
  sinceStep_ += Time::Delta();
  if (sinceStep_ < delay) return;
  sinceStep_ = 0;
  Rotate();
}

void StepRotation::Rotate() {
  if (segments == 0) return;
  turned_ = Repeat(turned_ + 1 / static_cast<float>(segments), 1);
  targetRotation = AngleAxis(turned_ * 360, kUp);
}

void Structural::Awake() {
  temp = GetComponent<Rigidbody>();
  structural_Dir = GetTransform()->Position();
}

void Structural::Update() {
  constexpr float kSamplePeriod = 0.01f;
  constexpr float kSpring = 0.1f;
  Transform& transform = *GetTransform();
  if (!temp) temp = GetComponent<Rigidbody>();
  Rigidbody& body = *temp;

  sinceSample_ += Time::Delta();
  if (sinceSample_ >= kSamplePeriod) {
    sinceSample_ = 0;
    const Vec3 wayBack = std::exchange(structural_Dir, transform.Position()) - transform.Position();
    if (Length(wayBack) > 0.0001f) body.AddForce(wayBack * structural_force);
  }
  transform.SetLocalEulerAngles(transform.LocalEulerAngles() * Vec3(0, 1, 1));
  body.AddForce((point->Position() - transform.Position()) * kSpring);
}

}  // namespace quorva::core
