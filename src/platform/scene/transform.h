#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace quorva {

/// What stays as it is when the parent changes.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the hierarchy. Setters refuse, with an error line, what is not finite.
class Transform : public Component {
 public:
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const { return quorva::EulerAngles(localRotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return quorva::EulerAngles(Rotation()); }
  Pose WorldPose() const { return {Position(), Rotation()}; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetWorldPose(const Pose& pose);

  /// The world scale, as nearly as three numbers can say it.
  Vec3 LossyScale() const;

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// A zero direction changes nothing.
  void SetForward(Vec3 direction, Vec3 up = kUp);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetForward(point - Position(), up); }

  /// Along and about its own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }

  /// About a world axis through a world point.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& LocalToWorld() const { return World().matrix; }

  /// An axis of zero scale maps to zero.
  Mat4 WorldToLocal() const;

  /// Points are moved, turned and scaled; vectors turned and scaled; directions only turned.
  Vec3 TransformPoint(Vec3 point) const { return quorva::TransformPoint(LocalToWorld(), point); }
  Vec3 TransformVector(Vec3 vector) const { return quorva::TransformVector(LocalToWorld(), vector); }
  Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
  Vec3 InverseTransformPoint(Vec3 point) const { return quorva::TransformPoint(WorldToLocal(), point); }
  Vec3 InverseTransformVector(Vec3 vector) const { return quorva::TransformVector(WorldToLocal(), vector); }
  Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

  /// Differs from its last reading if the world pose may have changed since.
  std::uint32_t WorldVersion() const { return World().version; }

  /// True once its pose, an ancestor's pose or its parent has changed since it was last set false; true at first.
  /// Only the user clears it. A value set again unchanged does not count.
  bool HasChanged() const { return changed_ || World().version != seenVersion_; }
  void SetHasChanged(bool changed) {
    changed_ = changed;
    seenVersion_ = World().version;
  }

  Ref<Transform> Parent() const { return ParentOrNull(); }
  Ref<Transform> Root() const;

  /// Becomes the last child; a false `Ref` makes it a root. Throws for a parent that lies under it.
  void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);

  /// Also true for itself.
  bool IsChildOf(Ref<Transform> ancestor) const;

  int ChildCount() const { return static_cast<int>(OwnObject().children_.size()); }

  /// Throws for a bad index.
  Ref<Transform> Child(int index) const;

  /// A copy of the list, so the hierarchy may change while it is walked.
  std::vector<Ref<Transform>> Children() const;

  /// The descendant at a path such as "Arm/Hand", active or not; ".." is the parent.
  Ref<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;

  /// Clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

 protected:
  /// For a kind of transform that derives its position: sets it without `OnLocalPositionSet`.
  void StoreLocalPosition(Vec3 position);

  virtual void OnLocalPositionSet() {}

  /// The parent is another, or this has just replaced a plain transform. With `Keep::WorldPose` the local
  /// position is already the one to keep.
  virtual void OnParentChanged(Keep) {}

  void AfterLoad();

 private:
  friend class SceneObject;

  struct WorldState {
    Mat4 matrix;
    Quat rotation;
    Mat4 inverse;  ///< `WorldToLocal`'s, made when first asked for; only ever fresh while the rest is.
    std::uint32_t version = 0;
    bool stale = true;
    bool inverseStale = true;
  };

  const WorldState& World() const {
    if (world_.stale) UpdateWorld();
    return world_;
  }
  void UpdateWorld() const;
  void Invalidate();
  bool Accepts(bool finite, std::string_view what) const;
  Transform* ParentOrNull() const { return OwnObject().parent_ ? OwnObject().parent_->transform_ : nullptr; }
  void RestoreWorld(const Mat4& matrix, Quat rotation);
  void Succeed(Transform& previous);

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable WorldState world_;
  bool changed_ = false;
  std::uint32_t seenVersion_ = 0;  ///< The world's version when the flag was last set.

  QUORVA_DESCRIBE(Transform, Component, Fields(localPosition_, localRotation_, localScale_));
};

}  // namespace quorva
