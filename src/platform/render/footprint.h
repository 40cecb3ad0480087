#pragma once

#include "platform/render/mesh_data.h"
#include "platform/render/render_state.h"

namespace quorva {

/// Where a draw of a small mesh falls on its target, with its vertices placed by `toClip` as the standard vertex stage
/// places them. It lets the drawing code leave out work whose result it knows: a clear under a pass that covers it, a
/// draw that makes no fragment, a shaded copy that a plain copy equals. Anything it cannot be sure of reads false.
struct Footprint {
  /// Only meshes of up to this many vertices are measured, which are the quads and panels that such draws use.
  static constexpr size_t kMeasuredVertices = 8;

  /// Wholly beyond one side of the view, so that no fragment is made.
  bool outside = false;
  /// One fragment for every pixel: two triangles, neither culled, that make a screen rectangle around the whole view
  /// within its depth range.
  bool covers = false;
  /// Covers, and at every pixel the first texture coordinate is the pixel's own viewport point (from 0 to 1), so that a
  /// texture of the target's size is read at the very texel that each pixel is.
  bool readsInPlace = false;

  /// `clockwiseFront` as the target takes front faces. A sub-mesh out of range measures as unknown.
  static Footprint Of(const MeshData& mesh, size_t subMesh, const Mat4& toClip, CullMode cull, bool clockwiseFront);
  /// Whether the whole of `box` lies beyond one side of the view: a larger mesh's sub-mesh, measured by the box around
  /// its vertices.
  static bool Outside(const Bounds& box, const Mat4& toClip);
};

}  // namespace quorva
