#include "face/engine/blend_shape_set.h"

namespace quorva::face {

BlendShapeSetStorage::Pointer EigenRowStorage::Clone() const { return std::make_shared<EigenRowStorage>(emat.Clone()); }

BlendShapeSetStorage::Pointer EigenRowStorage::SubSet(std::span<const int> shapes) const {
  return std::make_shared<EigenRowStorage>(emat.SelectRows(shapes));
}

BlendShapeSetStorage::Pointer EigenRowStorage::multiply(double factor) const {
  return std::make_shared<EigenRowStorage>(emat * factor);
}

BlendShapeSet::BlendShapeSet(const EigenMatrix& rows) : storage(std::make_shared<EigenRowStorage>(rows)) {}

}  // namespace quorva::face
