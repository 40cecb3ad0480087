#include "core/components/fake_shadow.h"

namespace quorva::core {

void FakeShadow::Awake() {
  originScale = GetTransform()->LocalScale();
  originDist = GetTransform()->Position() - followTransform->Position();
}

void FakeShadow::Update() {
  if (followTransform) Follow();
  if (!ScaleTransform) return;
  const Vec3 scale = originScale * ScaleTransform->LocalScale();
  GetTransform()->SetLocalScale({scale.x, 1, scale.z});
}

void FakeShadow::Follow() {
  Transform& shadow = *GetTransform();
  shadow.SetLocalPosition(shadow.LocalPosition() * Vec3(1, 0, 1));
  const Vec3 scale = ScaleTransform    ? ScaleTransform->LocalScale()
                     : shadow.Parent() ? shadow.Parent()->LossyScale()
                                       : Vec3(1);
  const Vec3 under = followTransform->Position() + originDist * scale;
  const Vec3 angles = shadow.EulerAngles();
  shadow.SetWorldPose(
      {{under.x, shadow.Position().y, under.z}, Euler(angles.x, followTransform->EulerAngles().y, angles.z)});
}

}  // namespace quorva::core
