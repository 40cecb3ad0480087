#pragma once

#include "face/engine/blend_shape_set.h"

namespace quorva::face {

/// Picks the landmarks out of a mesh, in the order of its indices. Throws if the mesh lacks one.
/// The engine holds two, given their indices as it is made; the blend weight fitter refers to the engine's pair.
class FnLandmarkRT_DivideZ_eyeN_native final {
 public:
  const std::vector<int>& landmarkIndices() const { return landmarkIndices_; }
  void SetLandMarkIndices(std::span<const int> indices) { landmarkIndices_.assign(indices.begin(), indices.end()); }

  /// A row of points for each blend shape.
  EigenMatrix GetLandmarks(const BlendShapeSet& shapes) const { return shapes.SelectPnts(landmarkIndices_); }
  /// One row of points.
  EigenMatrix GetLandmarks(const Shape& shape) const { return *shape.SelectPnts(landmarkIndices_); }

  /// Moves every point p of `ev` to R p + t, in place.
  static EigenMatrix RT(EigenMatrix ev, const EigenMatrix& R, const EigenMatrix& t) {
    ev.Inplace_RT_rows(R, t);
    return ev;
  }

 private:
  std::vector<int> landmarkIndices_;
};

using LandmarkMapper = FnLandmarkRT_DivideZ_eyeN_native;

/// A model's landmarks, picked out of it once: the model changes only with the person, and its mesh has thousands of
/// coordinates for the landmarks' few hundred.
struct ModelLandmarkSet {
  EigenMatrix neutral;  ///< The neutral face's, as one row of points.
  EigenMatrix shapes;   ///< A row of points for each blend shape: its displacements.
};

namespace Mapper_ext {

/// The landmarks' displacements, rotated.
inline EigenMatrix GetLandmarks_R(const LandmarkMapper& me, const BlendShapeSet& exps, const EigenMatrix& R) {
  EigenMatrix landmarks = me.GetLandmarks(exps);
  landmarks.Inplace_RotateRows(R);
  return landmarks;
}

/// The landmarks, placed.
inline EigenMatrix GetLandmarks_RT(const LandmarkMapper& me, const Shape& sm, const EigenMatrix& R,
                                   const EigenMatrix& t) {
  return LandmarkMapper::RT(me.GetLandmarks(sm), R, t);
}

}  // namespace Mapper_ext

}  // namespace quorva::face
