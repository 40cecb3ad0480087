#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/render/gl/geometry.h"
#include "platform/render/mesh_data.h"

namespace quorva {

/// Triangles that can be drawn, and changed as often as every frame. A mesh that is not valid is logged and not drawn.
class Mesh final : public Asset {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data) : data_(std::move(data)) {}
  /// Data already checked and measured where it was made, on a worker as well: `bounds` is its `ComputeBounds`.
  Mesh(MeshData data, const Bounds& bounds)
      : data_(std::move(data)), bounds_(bounds), valid_(true), validLengths_(LengthsOf(data_)) {}

  AssetRef<Mesh> Clone() const;

  const MeshData& Data() const { return data_; }
  /// For changing the mesh; bounds and GPU buffers follow by themselves. Do not keep the reference.
  MeshData& Edit();
  /// As `Edit`, for moving the vertices and turning the normals alone, their counts kept (a skinned mesh's pose): the
  /// rest of what the GPU holds of the mesh is not sent again, and a mesh that was valid is not checked again while
  /// the lists keep their lengths.
  MeshData& EditPlaces();
  /// Counts the calls of `Edit` and `EditPlaces`, so that what is derived from the mesh can tell when it is stale.
  uint64_t Revision() const { return revision_; }

  /// The box around the vertices, or the one set in its place.
  const Bounds& LocalBounds() const;
  /// Stands for the computed box, through every change of the vertices, until it is set back to none. Its size
  /// may be negative on an axis; culling then takes that axis as its magnitude.
  void SetBounds(std::optional<Bounds> bounds) { setBounds_ = bounds; }
  /// The box around the vertices that one sub-mesh uses, once the mesh has stayed unchanged from one frame into
  /// another; none for a mesh that changes every frame (a skinned or volumetric one), which would pay a walk of its
  /// indices each time, nor for a sub-mesh out of range.
  const Bounds* SettledSubMeshBounds(size_t subMesh);
  /// -1 if there is no such shape.
  int BlendShapeIndex(std::string_view name) const;

  /// Checked once after each change.
  bool IsValid() const;
  /// For the drawing code.
  void Draw(size_t subMesh);

 private:
  /// The lengths of the lists, and the number of sub-meshes and blend shapes.
  using Lengths = std::array<size_t, 8>;
  static Lengths LengthsOf(const MeshData& data);

  void OnDestroy() override;

  MeshData data_;
  uint64_t revision_ = 0;
  uint64_t layoutRevision_ = 0;  ///< Counts the calls of `Edit` alone.
  mutable std::optional<Bounds> bounds_;
  std::vector<Bounds> subMeshBounds_;      ///< Of the revision `boxedRevision_`, once it is settled.
  std::optional<uint64_t> boxedRevision_;  ///< The revision asked about since the frame `boxedFrame_`.
  std::int64_t boxedFrame_ = 0;
  std::optional<Bounds> setBounds_;
  mutable std::optional<bool> valid_;
  /// Those of the data last found valid, until `Edit`: only the places have changed since.
  mutable std::optional<Lengths> validLengths_;
  bool uploaded_ = false;
  gl::Geometry geometry_;
};

}  // namespace quorva
