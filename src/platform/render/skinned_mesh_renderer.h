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
  /// A box in the space of `rootBone`, or else of this object, that holds the mesh in every pose. Without one, the
  /// box is made from each bone's reach in the mesh at rest (below). Either way a mesh out of view is not deformed.
  std::optional<Bounds> localBounds;
  Ref<Transform> rootBone;

 private:
  /// All that the deformed mesh depends on, but for the mesh.
  struct Posture {
    std::vector<Mat4> bones;
    std::vector<float> weights;

    bool operator==(const Posture&) const = default;
  };

  /// For each matrix of the posture, the box in the mesh's space around the vertices that it moves, blend shapes at
  /// rest, and how far the shapes at a weight of 100 may move one of those vertices further on each axis. A vertex
  /// lands within the boxes of its bones as their matrices place them, since its weights mix their places. Not
  /// `mixes` where some vertex's weights are no such mix (negative, or not adding up to 1): the bounds are measured.
  struct Reach {
    bool mixes = false;
    std::vector<Bounds> rest;
    std::vector<Vec3> spread;
    std::vector<bool> moves;  ///< Whether any vertex follows the matrix.
  };

  DrawCall Shape(const Camera& camera) override;
  Posture CurrentPosture() const;
  Mat4 BoneMatrix(size_t bone, const std::vector<Mat4>& bindPoses, const Mat4& own) const;
  const Reach& ReachOf(const AssetRef<Mesh>& mesh);

  std::vector<float> blendShapeWeights;
  AssetRef<Mesh> deformed_;
  AssetRef<Mesh> source_;
  uint64_t sourceRevision_ = 0;
  Posture posture_;
  Reach reach_;
  AssetRef<Mesh> reachSource_;
  uint64_t reachRevision_ = 0;

  QUORVA_DESCRIBE(SkinnedMeshRenderer, Renderer, Fields(sharedMesh, bones, rootBone, localBounds, blendShapeWeights));
};

}  // namespace quorva
