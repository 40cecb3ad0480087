/*
 * Builds each derived set of shapes as a new storage from the recycler, leaving the source as it
 * was.
 */
#include "face/engine/blend_shape_set.h"

#include "face/engine/korvelin/recycler.h"

namespace quorva::face {

// Copies the matrix as well, so that `inplace_Add` on the clone does not reach the sets sharing
// this storage.
BlendShapeSetStorage::Pointer EigenRowStorage::Clone() const {
  return korvelin::Recycler::Share<EigenRowStorage>(emat.Clone());
}

BlendShapeSetStorage::Pointer EigenRowStorage::SubSet(std::span<const int> shapes) const {
  return korvelin::Recycler::Share<EigenRowStorage>(emat.SelectRows(shapes));
}

BlendShapeSetStorage::Pointer EigenRowStorage::multiply(double factor) const {
  return korvelin::Recycler::Share<EigenRowStorage>(emat * factor);
}

BlendShapeSet::BlendShapeSet(const EigenMatrix& rows) : storage(korvelin::Recycler::Share<EigenRowStorage>(rows)) {}

}  // namespace quorva::face
