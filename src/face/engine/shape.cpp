/*
 * Keeps a face's vertices as one matrix row and answers each operation with new storage, so shapes
 * can share a row without seeing each other's changes.
 */
#include "face/engine/shape.h"

#include "face/engine/korvelin/recycler.h"
#include "face/engine/matrix_bridge.h"

namespace quorva::face {

BlendShape::BlendShape(EigenMatrix row) : vec(std::move(row)) {
  LogAssert(vec.rows() == 1, "a blend shape is one row");
}

EigenShapeStorage::EigenShapeStorage(EigenMatrix row) : em_(std::move(row)) {
  // The vertex count is the column count divided by three, which holds only for a single row:
  // twelve columns are four vertices.
  LogAssert(em_.rows() == 1, "a shape is one row");
}

ShapeStorage::Pointer EigenShapeStorage::Add(const BlendShape& displacement) const {
  return korvelin::Recycler::Share<EigenShapeStorage>(em_ + displacement.vec);
}

ShapeStorage::Pointer EigenShapeStorage::SelectPnts(std::span<const int> points) const {
  return korvelin::Recycler::Share<EigenShapeStorage>(em_.SelectPointColumns(points));
}

std::vector<Vec3> EigenShapeStorage::ToUVector3Array() const {
  return EngineVectorExtension::ToUVector3Array(em_.ToArray());
}

Shape::Shape(const EigenMatrix& row) : ss(korvelin::Recycler::Share<EigenShapeStorage>(row)) {}

}  // namespace quorva::face
