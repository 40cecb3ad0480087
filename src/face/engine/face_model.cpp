/*
 * Loads the face model's matrices, checking their sizes, and blends them into one person's face.
 * Loading turns the column-wise data into a row for each axis or shape. Blending then adds the
 * axes, weighted by the person's coordinates, to the average neutral face and blend shapes.
 */
#include "face/engine/face_model.h"

#include <numeric>

#include "face/engine/landmarks.h"

namespace quorva::face {

namespace {

constexpr int kCoordinates = 3 * landmarks::kKitVertexCount;

enum class Columns { Exactly, AtLeast };

const DenseMatrix<double>& Checked(const NamedMatrices& dd, const std::string& name, Columns rule, int cols) {
  const DenseMatrix<double>& matrix = FindMatrix(dd, name);
  if (matrix.Rows() != kCoordinates || matrix.Cols() < cols || (rule == Columns::Exactly && matrix.Cols() > cols)) {
    Fail("the face model's \"{}\" is {}x{}, not {}x{}", name, matrix.Rows(), matrix.Cols(), kCoordinates, cols);
  }
  return matrix;
}

// Gathers column `axis` of each shape's matrix, so the result has a row for each shape: how that
// shape changes along this one axis.
BlendShapeSet ChangesAlong(int axis, const NamedMatrices& dd) {
  DenseVector<double> changes;
  changes.reserve(kCoordinates * kBlendShapeCount);
  for (int shape = 0; shape < kBlendShapeCount; ++shape) {
    const std::span column = Checked(dd, fmt::format("T{}U", shape), Columns::AtLeast, axis + 1).Column(axis);
    changes.insert(changes.end(), column.begin(), column.end());
  }
  return BlendShapeSet(EigenMatrix(kCoordinates, kBlendShapeCount, changes).Transpose());
}

}  // namespace

ExpressionTransfer_PCAhelper_native::ExpressionTransfer_PCAhelper_native(const NamedMatrices& dd)
    : NeutralShape(Checked(dd, "mean", Columns::AtLeast, 1).Column(0)),
      Tm(EigenMatrix(Checked(dd, "T_M", Columns::Exactly, kBlendShapeCount)).Transpose()),
      P(EigenMatrix(Checked(dd, "Uw", Columns::AtLeast, PCAcoord::size)).Transpose()) {
  // `P` is already built here and sets the number of axes, so each "T..U" matrix needs at least as
  // many columns as "Uw".
  for (int axis = 0; axis < NumberOfPCA(); ++axis) Tpi.push_back(ChangesAlong(axis, dd));
}

std::shared_ptr<const IExpressionBlender> ExpressionTransfer_PCAhelper_native::GetBlendExpression_pcafixed(
    const PCAcoord& c) const {
  std::array<int, PCAcoord::size> axes{};
  std::iota(axes.begin(), axes.end(), 0);
  // Cloned because the loop adds in place, and `Tm` must stay the average for later calls.
  BlendShapeSet shapes = Tm.Clone();
  for (const int axis : axes) shapes.inplace_Add(Tpi[axis] * c[axis]);
  // `P` may have more rows than there are coordinates, so only the first `PCAcoord::size` are
  // selected to make the product fit.
  const Shape neutral = NeutralShape + BlendShape(EigenMatrix(c) * P.SelectRows(axes));
  return std::make_shared<ExpressionBlender_native>(Surface_Mesh{neutral, Surface_Mesh::sKitTriangles()}, shapes);
}

}  // namespace quorva::face
