/*
 * Lists the manager's children as virtual targets and turns their pivots. A point is never moved
 * itself: it hangs from its pivot and is carried along by the turn.
 */
#include "content/animals/ik/ik_virtual_target_manager.h"

#include "platform/base/clock.h"
#include "platform/base/text.h"

namespace quorva::animals {

VirtualTargetData VirtualTargetData::Init(Ref<Transform> child) {
  VirtualTargetData data;
  data.IsPose = !Contains(ToLower(child->Name()), "axis");
  // A pivot must therefore have a child. The tag below is the name of the point, not of the pivot.
  data.m_VirtualTarget = data.IsPose ? child : child->Child(0);
  data.Tag = data.m_VirtualTarget->Name();
  if (data.IsPose) data.InitLocalPose = child->LocalPosition();
  return data;
}

void VirtualTargetData::TargetIKLerp(Vec3 targetPose) const {
  if (IsPose) return;
  const Ref<Transform> pivot = m_VirtualTarget->Parent();
  const Quat look = LookRotation(Normalized(targetPose - pivot->Position()), pivot->Up());
  // At speed 5, a frame of 0.02 seconds covers a tenth of the angle left: from 30 degrees off it
  // turns 3, then 2.7.
  pivot->SetRotation(Slerp(pivot->Rotation(), look, Time::Delta() * Speed));
}

void VirtualTargetData::InitIKLerp() const {
  if (IsPose) return;
  const Ref<Transform> pivot = m_VirtualTarget->Parent();
  pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), InitLocalRot, Time::Delta() * Speed));
}

void VirtualTargetData::InitIKForce() const {
  if (!IsPose) m_VirtualTarget->Parent()->SetLocalRotation(InitLocalRot);
}

void IKVirtualTargetManager::Init_VirtualTargetData() {
  // An empty list counts as built, too, and children added later are not picked up.
  if (VirtualTargetDatas) return;
  VirtualTargetDatas.emplace();
  for (const Ref<Transform> child : GetTransform()->Children()) {
    VirtualTargetDatas->push_back(VirtualTargetData::Init(child));
  }
}

}  // namespace quorva::animals
