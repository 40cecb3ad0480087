#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/render/mesh.h"
#include "platform/scene/behaviour.h"

namespace quorva {

class Rigidbody;

namespace detail {

class Solid;

/// A collider's shape at its object's world scale.
struct SolidForm {
  enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

  Kind kind = Kind::Box;
  Vec3 size;  ///< Of a box: half its size. Of a round shape: its radius and its straight length. Of a mesh: the scale.
  int axis = 0;
  AssetRef<Mesh> mesh;
  std::uint64_t meshRevision = 0;
};

}  // namespace detail

/// A shape, on its object's layer, that rays hit and bodies bump into while it is enabled. It is part of the nearest
/// `Rigidbody` at or above its object; without one, nothing can push it. Fields may be changed at any time.
class Collider : public Behaviour {
 public:
  Ref<Rigidbody> AttachedBody() const;
  Bounds WorldBounds();

  /// For the physics code: the shape as it is now, null if there is none, and where it lies.
  std::shared_ptr<detail::Solid> CurrentSolid();
  Pose SolidPose() const;

  Vec3 center;
  bool isTrigger = false;  ///< It stops nothing, and reports overlaps to `TriggerListener`s.

 private:
  virtual detail::SolidForm Form(Vec3 scale) const = 0;

  void OnEnable() final;
  void OnDisable() final;

  std::shared_ptr<detail::Solid> solid_;
  /// The body found at the scene's hierarchy version beside it: only a change of the hierarchy or of its components
  /// can make it another, and the physics asks for it several times in each step.
  mutable Ref<Rigidbody> attachedBody_;
  mutable std::optional<std::uint64_t> attachedBodyVersion_;

  QUORVA_DESCRIBE(Collider, Behaviour, Fields(center, isTrigger));
};

class BoxCollider final : public Collider {
 public:
  Vec3 size{1};

 private:
  detail::SolidForm Form(Vec3 scale) const override;

  QUORVA_DESCRIBE(BoxCollider, Collider, Fields(size));
};

/// Stays round: it grows with the largest axis of the scale.
class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

 private:
  detail::SolidForm Form(Vec3 scale) const override;

  QUORVA_DESCRIBE(SphereCollider, Collider, Fields(radius));
};

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 1;   ///< From tip to tip.
  int direction = 1;  ///< 0 along x, 1 along y, 2 along z.

 private:
  detail::SolidForm Form(Vec3 scale) const override;

  QUORVA_DESCRIBE(CapsuleCollider, Collider, Fields(radius, height, direction));
};

class MeshCollider final : public Collider {
 public:
  AssetRef<Mesh> sharedMesh;  ///< Without one, that of the object's `MeshFilter`.
  bool convex = false;        ///< Uses the mesh's hull, as it always does on a body that forces move.

 private:
  detail::SolidForm Form(Vec3 scale) const override;

  QUORVA_DESCRIBE(MeshCollider, Collider, Fields(sharedMesh, convex));
};

/// For a component on the object of a collider or of its body. It hears, in each physics step, of overlaps in which at
/// least one collider is a trigger and at least one has a body. A collider that is disabled leaves without a word.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace quorva
