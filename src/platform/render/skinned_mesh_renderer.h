#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderer.h"

namespace quorva {

/// Draws a mesh that bones and blend shapes deform. With bones, its own object's pose does not matter.
/// The deformed mesh is made again only when a bone, a weight or the mesh has changed.
class SkinnedMeshRenderer final : public Renderer {
 public:
  /// From 0 to 100. An index that the mesh lacks reads 0, and throws when it is set.
  float BlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  /// The mesh as it is drawn now, in world space; none without a valid mesh. Do not edit it.
  AssetRef<Mesh> DeformedMesh();

  Bounds WorldBounds() override;

  AssetRef<Mesh> sharedMesh;
  /// One for each of the mesh's bind poses. The vertices of an empty or missing entry stay with this object.
  std::vector<Ref<Transform>> bones;
  /// A box in the space of `rootBone`, or else of this object, that holds the mesh in every pose. With one, a mesh out
  /// of view is not deformed; without, the bounds are measured.
  std::optional<Bounds> localBounds;
  Ref<Transform> rootBone;

 private:
  /// All that the deformed mesh depends on, but for the mesh.
  struct Posture {
    std::vector<Mat4> bones;
    std::vector<float> weights;

    bool operator==(const Posture&) const = default;
  };

  DrawCall Shape(const Camera& camera) override;
  Posture CurrentPosture() const;

  std::vector<float> blendShapeWeights;
  AssetRef<Mesh> deformed_;
  AssetRef<Mesh> source_;
  uint64_t sourceRevision_ = 0;
  Posture posture_;

  QUORVA_DESCRIBE(SkinnedMeshRenderer, Renderer, Fields(sharedMesh, bones, rootBone, localBounds, blendShapeWeights));
};

}  // namespace quorva
