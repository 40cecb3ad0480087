/*
 * Stores a local pose and derives the world matrix, rotation and inverse from it and the parent's
 * when they are asked for. Local setters end in `Invalidate`, which marks the subtree stale; the
 * next read through `World` recomputes, parents first. World setters convert into the parent's
 * space and then use the local ones. Reparenting and sibling order work on the lists held by the
 * scene objects, and a new parent also makes the world state stale.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <span>

#include "platform/base/log.h"
#include "platform/scene/details/lists.h"
#include "platform/scene/scene.h"

namespace quorva {
namespace {

// A flattened axis gives 0 instead of infinity, which keeps the inverse matrix finite; 4 gives
// 0.25.
float Reciprocal(float scale) { return std::abs(scale) < 1e-12f ? 0 : 1 / scale; }

/// How far `matrix` stretches along the axes of `rotation`.
Vec3 ScaleAlong(Quat rotation, const Mat4& matrix) {
  // With the rotation undone, the diagonal holds the scale along each axis. Shear would sit off
  // the diagonal and is dropped.
  const Mat3 stretch = glm::mat3_cast(Inverse(rotation)) * Mat3(matrix);
  return {stretch[0].x, stretch[1].y, stretch[2].z};
}

Ref<Transform> Descend(Ref<Transform> from, std::span<const std::string_view> names) {
  if (names.empty()) return from;
  for (int i = 0; i < from->ChildCount(); ++i) {
    if (from->Child(i)->Name() != names.front()) continue;
    // A failed branch does not end the search: if the first of two children named "Arm" has no
    // "Hand", the second is tried.
    if (const Ref<Transform> found = Descend(from->Child(i), names.subspan(1))) return found;
  }
  return nullptr;
}

}  // namespace

bool Transform::Accepts(bool finite, std::string_view what) const {
  if (!finite) LogError("The {} given to \"{}\" is not finite", what, Name());
  return finite;
}

void Transform::StoreLocalPosition(Vec3 position) {
  // An equal value leaves the world version alone, so `HasChanged` stays quiet. NaN equals
  // nothing, so it gets as far as the finite check.
  if (position == localPosition_ || !Accepts(IsFinite(position), "position")) return;
  localPosition_ = position;
  Invalidate();
}

void Transform::SetLocalPosition(Vec3 position) {
  StoreLocalPosition(position);
  // Called even if the position was unchanged or refused.
  OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_ || !Accepts(IsFinite(rotation), "rotation")) return;
  localRotation_ = Normalized(rotation);
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == localScale_ || !Accepts(IsFinite(scale), "scale")) return;
  localScale_ = scale;
  Invalidate();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* const parent = ParentOrNull();
  // Under an unrotated, unscaled parent at (10, 0, 0), the world position (12, 0, 0) is stored as
  // (2, 0, 0).
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* const parent = ParentOrNull();
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * Normalized(rotation) : rotation);
}

void Transform::SetWorldPose(const Pose& pose) {
  SetPosition(pose.position);
  SetRotation(pose.rotation);
}

Vec3 Transform::LossyScale() const { return ScaleAlong(Rotation(), LocalToWorld()); }

void Transform::SetForward(Vec3 direction, Vec3 up) {
  if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // The offset from the point is turned, then added back: half a turn about the up axis through
  // the origin takes (1, 0, 0) to (-1, 0, 0).
  SetWorldPose({point + turn * (Position() - point), turn * Rotation()});
}

Mat4 Transform::WorldToLocal() const {
  // Kept like the forward matrix: setting a position under a parent asks for the parent's inverse, and without it
  // each such call composed and multiplied one matrix for every ancestor.
  if (World().inverseStale) {
    // The inverse of a product reverses its order: scale is undone last here, and the parent's
    // inverse is applied first. `World` has already refreshed the matrix, so the inverse is not
    // fresh beside a stale one.
    const Vec3 shrink(Reciprocal(localScale_.x), Reciprocal(localScale_.y), Reciprocal(localScale_.z));
    const Mat4 fromParent = ComposeMatrix({}, {}, shrink) * Pose{localPosition_, localRotation_}.Inverse().ToMatrix();
    const Transform* const parent = ParentOrNull();
    world_.inverse = parent ? fromParent * parent->WorldToLocal() : fromParent;
    world_.inverseStale = false;
  }
  return world_.inverse;
}

void Transform::UpdateWorld() const {
  world_.matrix = ComposeMatrix(localPosition_, localRotation_, localScale_);
  world_.rotation = localRotation_;
  if (const Transform* const parent = ParentOrNull()) {
    world_.matrix = parent->LocalToWorld() * world_.matrix;
    world_.rotation = parent->Rotation() * world_.rotation;
  }
  // Counts recomputations, not sets: three sets between two reads raise it by one.
  ++world_.version;
  world_.stale = false;
}

void Transform::Invalidate() {
  // Nothing under a stale transform can be fresh.
  world_.inverseStale = true;
  // Marks and tests in one step, so repeated sets without a read between them do not walk the
  // subtree again.
  if (std::exchange(world_.stale, true)) return;
  for (const auto& child : OwnObject().children_) child->transform_->Invalidate();
}

void Transform::AfterLoad() {
  localRotation_ = Normalized(localRotation_);
  Invalidate();
}

void Transform::Succeed(Transform& previous) {
  // Makes the children stale as well as the state copied below. The version is carried over and
  // rises at the next read, so someone who last read 7 from the old transform sees 8.
  previous.Invalidate();
  TakeIdentityOf(previous);
  localPosition_ = previous.localPosition_;
  localRotation_ = previous.localRotation_;
  localScale_ = previous.localScale_;
  world_ = previous.world_;
  OnParentChanged(Keep::WorldPose);
}

Ref<Transform> Transform::Root() const { return ParentOrNull() ? ParentOrNull()->Root() : GetTransform(); }

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
  SceneObject& object = OwnObject();
  if (object.ending_ || parent.Get() == ParentOrNull()) return;
  // `IsChildOf` is also true for the transform itself. A cycle would leave the recursive walks up
  // the hierarchy without an end.
  if (parent && parent->IsChildOf(this)) Fail("\"{}\" cannot become its own descendant", Name());

  // A copy, taken while the old parent still applies; `world_` itself is overwritten during the
  // move.
  const WorldState before = World();
  object.MoveUnder(parent ? &parent->OwnObject() : nullptr);
  Invalidate();
  if (keep == Keep::WorldPose) RestoreWorld(before.matrix, before.rotation);
  OnParentChanged(keep);
  // Comes last, so that activity is refreshed only once parent and pose are settled.
  object.RefreshActive();
}

void Transform::RestoreWorld(const Mat4& matrix, Quat rotation) {
  const Transform* const parent = ParentOrNull();
  const Mat4 local = parent ? parent->WorldToLocal() * matrix : matrix;
  SetRotation(rotation);
  // Needs the local rotation that the line above has just set. Under an unrotated parent at the
  // origin with scale 2, an object of world scale 1 at (4, 0, 0) gets local scale 0.5 and position
  // (2, 0, 0).
  SetLocalScale(ScaleAlong(localRotation_, local));
  StoreLocalPosition(Vec3(local[3]));
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
  return ancestor == this || (ParentOrNull() && ParentOrNull()->IsChildOf(ancestor));
}

Ref<Transform> Transform::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("\"{}\" has no child {}", Name(), index);
  return OwnObject().children_[index]->transform_;
}

std::vector<Ref<Transform>> Transform::Children() const {
  std::vector<Ref<Transform>> children;
  children.reserve(ChildCount());
  for (const auto& child : OwnObject().children_) children.emplace_back(child->transform_);
  return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
  // Paths are downloaded too. With the dots resolved first, no path makes the search visit an object twice.
  const Transform* start = this;
  std::vector<std::string_view> names;
  while (start && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // Drops the step and its slash; the minimum covers the last step, which has no slash after it.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == ".") continue;
    if (step != "..") {
      names.push_back(step);
    } else if (!names.empty()) {
      // Cancels the name before it without looking it up: "Arm/../Leg" becomes "Leg", whether or
      // not there is an "Arm". With no name left to cancel, the start moves up instead, and going
      // above a root yields null.
      names.pop_back();
    } else {
      start = start->ParentOrNull();
    }
  }
  return start ? Descend(start->GetTransform(), names) : nullptr;
}

int Transform::SiblingIndex() const {
  const SceneObject::List& siblings = OwnObject().Siblings();
  return static_cast<int>(std::ranges::find(siblings, &OwnObject(), &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  SceneObject::List& siblings = OwnObject().Siblings();
  std::unique_ptr<SceneObject> self = detail::Extract(siblings, &OwnObject());
  // The size no longer counts this object: among three siblings the index is clamped to 2, which
  // is the end of the list.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
  Scene::Current().NoteHierarchyChange();
}

}  // namespace quorva
