#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/gl/handle.h"
#include "platform/render/mesh_data.h"

namespace quorva::gl {

/// The buffers that hold one mesh.
///
/// A mesh uploaded again (a volumetric frame's, every frame) alternates between two sets of buffers, and writes into
/// the storage of the set drawn two uploads ago where its size fits: a new storage each time costs the software
/// renderer an allocation whose pages are all touched afresh, and writing the set just drawn would wait for that draw.
class Geometry final {
 public:
  bool IsUploaded() const { return bool(sets_[current_].layout); }

  /// `mesh` must be valid. `layout` is a revision that changes whenever anything but the vertices' places and normals
  /// may have changed. Where the set to be written holds the mesh at that layout, with as many places and normals, only
  /// those are written: a skinned mesh's colours, texture places and indexes stay as they are from one pose to the
  /// next.
  void Upload(const MeshData& mesh, uint64_t layout);
  void Draw(size_t subMesh) const;
  /// Lets go of the buffers, keeping their storages spare for a mesh of the same lengths (`KeepSpareBuffer`).
  void GiveBack();

 private:
  struct Set {
    Handle layout;
    Handle vertices;
    Handle indexes;
    size_t vertexBytes = 0;  ///< Of the storages as last made.
    size_t indexBytes = 0;
    /// The layout of the mesh as last written here whole, with its counts of places and normals.
    std::optional<uint64_t> written;
    size_t places = 0;
    size_t normals = 0;
  };

  std::array<Set, 2> sets_;
  size_t current_ = 0;
  std::vector<size_t> starts_;  ///< Of each sub-mesh among the indexes, and of what would follow the last.
};

}  // namespace quorva::gl
