#include "face/engine/orientation.h"

#include "face/engine/matrix_bridge.h"

namespace quorva::face {

Orientation::Orientation(Quat quat) {
  LinkViews({&q_, &em_});
  Set(quat);
}

Orientation::Orientation(const EigenMatrix& emat) : Orientation(Quat()) { Set(emat); }

void Orientation::Set(const Orientation& o) {
  LogAssert(o.em_.isClear() || o.q_.isClear(), "an orientation has a current view");
  if (o.em_.isClear()) {
    Set(o.emat());
  } else {
    Set(o.quat());
  }
}

// The columns are read in place, in single precision, as `QuaternionFromMatrix` reads them.
Quat Orientation::MakeQuat() const {
  const EigenMatrix& m = emat();
  if (m.rows() != 3 || m.cols() != 3) return EngineVectorExtension::QuaternionFromMatrix(m.ToDenseMatrix());
  const std::span<const double> v = m.Values();
  return LookRotation(Vec3(v[6], v[7], v[8]), Vec3(v[3], v[4], v[5]));
}

// The values of `toDenseRotation`, column after column, without a matrix of their own.
EigenMatrix Orientation::MakeEmat() const {
  const Mat3 turn = glm::mat3_cast(quat());
  std::array<double, 9> rotation{};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) rotation[3 * column + row] = turn[column][row];
  }
  EigenMatrix held = em_.GetPointerOnly();
  if (!held) return {3, 3, rotation};
  held.Set(rotation);
  return held;
}

}  // namespace quorva::face
