#pragma once

#include "face/engine/expression_blender.h"
#include "face/engine/mat_file.h"
#include "face/engine/pca_coord.h"

namespace quorva::face {

/// The face model: an average person's neutral face and blend shapes, and the identity axes that move both toward a
/// particular person.
///
/// Its matrices have a row for each coordinate of its vertices: "mean", "T_M" (a column for each blend shape), and
/// "Uw" and "T0U" to "T50U" (a column for each axis, for the neutral face and for each blend shape).
///
/// The engine holds the one model for its whole life; the blenders that it makes own copies of what they use, and
/// may outlive it.
class ExpressionTransfer_PCAhelper_native final {
 public:
  /// Loads the application's model.
  ExpressionTransfer_PCAhelper_native()
      : ExpressionTransfer_PCAhelper_native(LoadMatResource("yFaceModel/newTi_U10")) {}
  /// Throws if a matrix is missing or has the wrong size.
  explicit ExpressionTransfer_PCAhelper_native(const NamedMatrices& dd);

  int NumberOfPCA() const { return P.rows(); }
  int NumberOfBlendshapes() const { return Tm.Storage().ToEigenMatrix().rows(); }
  std::shared_ptr<const IExpressionBlender> GetBlendExpression_pcafixed(const PCAcoord& c) const;

 private:
  Shape NeutralShape;
  BlendShapeSet Tm;
  EigenMatrix P;                   ///< A row for each axis: how it moves the neutral face.
  std::vector<BlendShapeSet> Tpi;  ///< A set for each axis: how it changes the blend shapes.
};

}  // namespace quorva::face
