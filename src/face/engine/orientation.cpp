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

Quat Orientation::MakeQuat() const { return EngineVectorExtension::QuaternionFromMatrix(emat().ToDenseMatrix()); }

EigenMatrix Orientation::MakeEmat() const {
  const DenseMatrix<double> rotation = EngineVectorExtension::toDenseRotation(quat());
  EigenMatrix held = em_.GetPointerOnly();
  if (!held) return EigenMatrix(rotation);
  held.Set(rotation.Values());
  return held;
}

}  // namespace quorva::face
