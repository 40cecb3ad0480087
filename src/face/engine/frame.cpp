#include "face/engine/frame.h"

#include "face/engine/korvelin/recycler.h"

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

EigenMatrix SightProjectors(std::span<const double> points) {
  std::vector<double, korvelin::Recycler::Allocator<double>> projectors;
  projectors.reserve(3 * points.size());
  for (std::size_t x = 0; x + 2 < points.size(); x += 3) {
    const glm::dvec3 q(points[x], points[x + 1], points[x + 2]);
    const glm::dmat3 projector = glm::outerProduct(q, q) * (1 / glm::dot(q, q));
    projectors.insert(projectors.end(), &projector[0][0], &projector[0][0] + 9);
  }
  return {3, static_cast<int>(points.size() / 3 * 3), projectors};
}

// With N = I - V, the gradient vanishes where R' (sum N) R t = -R' ((sum N) tf + sum N R Rk P). The rotations are the
// same for every point, so they stay outside the sums.
Position ModelOffsetSolver::oi_T(const Frame& f, const Orientation& Rk) {
  return oi_T(f.Rf.emat(), f.tf, f.V(), Rk.emat(), f.P().emat());
}

Position ModelOffsetSolver::oi_T(const EigenMatrix& R, const Position& tf, const EigenMatrix& sight,
                                 const EigenMatrix& Rk, const EigenMatrix& P) {
  const EigenMatrix turned = R * Rk * P;
  EigenMatrix offSight = EigenMatrix::Zero(3, 3), misses = EigenMatrix::Zero(3, 1);
  if (!korvelin::AddOffSightTerms(offSight.Handle(), misses.Handle(), sight.Handle(), turned.Handle())) {
    Fail("{} lines of sight for {} points", sight.cols() / 3, turned.cols());
  }
  const EigenMatrix Rt = R.Transpose();
  const EigenMatrix A = Rt * offSight * R, b = Rt * (offSight * tf.ev() + misses);
  return Position(A.ldlt(b * -1));
}

}  // namespace quorva::face
