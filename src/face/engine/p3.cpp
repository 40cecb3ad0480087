#include "face/engine/p3.h"

#include "face/engine/matrix_bridge.h"

namespace quorva::face {

P3::P3() {
  LinkViews({&v3s_, &mat_, &emat_});
  v3s_.Affects(dp_v);
  mat_.Affects(dp_v);
  emat_.Affects(dp_v);
}

P3::P3(const EigenMatrix& em) : P3() {
  if (em.rows() == 3) {
    SetEmat(em);
  } else if (em.rows() == 1 && em.cols() >= 3 && em.cols() % 3 == 0) {
    SetEmat({3, em.cols() / 3, em.Values()});
  } else {
    Fail("not allowed shape");
  }
}

Position P3::CenterPnt() const {
  Vec3 sum(0);
  for (const Vec3& point : v3s()) sum += point;
  return Position(EngineVectorExtension::ToDoubleArray(sum / static_cast<float>(v3s().size())));
}

std::vector<Vec3> P3::MakeV3s() const { return ext_class::ToUvec3Array(mat()); }

// The flat view is only ever made from the native one and goes stale with it, so nothing is made from it.
DenseMatrix<float> P3::MakeMat() const {
  if (v3s_.isClear()) return EngineVectorExtension::toDense(v3s());
  if (emat_.isClear()) return {3, Count(), emat().ToArray()};
  Fail("imposible");
}

EigenMatrix P3::MakeEmat() const { return EigenMatrix(DenseMatrix<double>(3, mat().Cols(), mat().Values())); }

}  // namespace quorva::face
