#pragma once

#include <vector>

#include "platform/render/gl/handle.h"
#include "platform/render/mesh_data.h"

namespace quorva::gl {

/// The buffers that hold one mesh.
class Geometry final {
 public:
  bool IsUploaded() const { return bool(layout_); }

  /// `mesh` must be valid.
  void Upload(const MeshData& mesh);
  void Draw(size_t subMesh) const;

 private:
  Handle layout_;
  Handle vertices_;
  Handle indexes_;
  std::vector<size_t> starts_;  ///< Of each sub-mesh among the indexes, and of what would follow the last.
};

}  // namespace quorva::gl
