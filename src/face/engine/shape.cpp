#include "face/engine/shape.h"

#include "face/engine/matrix_bridge.h"

namespace quorva::face {

BlendShape::BlendShape(EigenMatrix row) : vec(std::move(row)) {
  LogAssert(vec.rows() == 1, "a blend shape is one row");
}

EigenShapeStorage::EigenShapeStorage(EigenMatrix row) : em_(std::move(row)) {
  LogAssert(em_.rows() == 1, "a shape is one row");
}

ShapeStorage::Pointer EigenShapeStorage::Add(const BlendShape& displacement) const {
  return std::make_shared<EigenShapeStorage>(em_ + displacement.vec);
}

ShapeStorage::Pointer EigenShapeStorage::SelectPnts(std::span<const int> points) const {
  return std::make_shared<EigenShapeStorage>(em_.SelectPointColumns(points));
}

std::vector<Vec3> EigenShapeStorage::ToUVector3Array() const {
  return EngineVectorExtension::ToUVector3Array(em_.ToArray());
}

Shape::Shape(const EigenMatrix& row) : ss(std::make_shared<EigenShapeStorage>(row)) {}

}  // namespace quorva::face
