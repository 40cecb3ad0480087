#include "face/engine/frame.h"

#include <algorithm>

namespace quorva::face {

Frame::Frame() : Rf(Quat()) {
  p_.Affects(pbar_);
  pbar_.Affects(pdot_);
  q_.Affects(v_);
}

Frame::Frame(const Orientation& R, const Position& t, const P3& P_, const P3& Q_) : Frame() {
  Rf = R;
  tf = t;
  SetP(P_);
  SetQ(Q_);
}

std::array<double, 9> SightProjector(const glm::dvec3& q) {
  const glm::dmat3 projector = glm::outerProduct(q, q) * (1 / glm::dot(q, q));
  std::array<double, 9> values{};
  std::copy_n(&projector[0][0], 9, values.begin());
  return values;
}

std::vector<EigenMatrix> Frame::MakeProjectors() const {
  const DenseVector<double>& points = Q().v();
  std::vector<EigenMatrix> projectors;
  projectors.reserve(Q().Count());
  for (std::size_t x = 0; x < points.size(); x += 3) {
    projectors.emplace_back(3, 3, SightProjector({points[x], points[x + 1], points[x + 2]}));
  }
  return projectors;
}

// With N = I - V, the gradient vanishes where R' (sum N) R t = -R' ((sum N) tf + sum N R Rk P). The rotations are the
// same for every point, so they stay outside the sums.
Position ModelOffsetSolver::oi_T(const Frame& f, const Orientation& Rk) {
  const EigenMatrix& R = f.Rf.emat();
  const EigenMatrix turned = R * Rk.emat() * f.P().emat();
  const EigenMatrix I = EigenMatrix::Identity(3);
  EigenMatrix offSight = EigenMatrix::Zero(3, 3), misses = EigenMatrix::Zero(3, 1);
  for (int i = 0; const EigenMatrix& V : f.V()) {
    const EigenMatrix N = I - V;
    offSight.Inplace_Add(N);
    misses.Inplace_Add(N * turned.Column(i++));
  }
  const EigenMatrix Rt = R.Transpose();
  const EigenMatrix A = Rt * offSight * R, b = Rt * (offSight * f.tf.ev() + misses);
  return Position(A.ldlt(b * -1));
}

}  // namespace quorva::face
