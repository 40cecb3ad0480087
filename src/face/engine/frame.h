#pragma once

#include "face/engine/orientation.h"
#include "face/engine/p3.h"

namespace quorva::face {

/// The projectors onto the lines of sight of points x0, y0, z0, x1, ..., side by side: block p of the 3 x 3n matrix
/// is point p's. Not finite for a point at the origin.
EigenMatrix SightProjectors(std::span<const double> points);

/// The data of one solve: a pose, the model's points and the observed ones. The camera is at the origin.
class Frame final {
 public:
  Frame();
  /// Points that a solve does not need may be an empty `P3`.
  Frame(const Orientation& R, const Position& t, const P3& P_, const P3& Q_);
  Frame(const Frame&) = delete;

  /// The model's points, in its own frame.
  const P3& P() const { return p_.Get(); }
  /// The observed points, in the world.
  const P3& Q() const { return q_.Get(); }
  void SetP(const P3& points) { p_.SetRefresh(points); }
  void SetQ(const P3& points) { q_.SetRefresh(points); }

  /// The projectors onto the observed points' lines of sight, side by side, as `SightProjectors` makes them.
  const EigenMatrix& V() const { return v_.Get(); }
  /// The mean of the model's points, and those points relative to it.
  const Position& Pbar() const { return pbar_.Get(); }
  const P3& Pdot() const { return pdot_.Get(); }

  Orientation Rf;
  Position tf;

 private:
  mutable DependObject<P3> p_, q_;
  mutable DependObject<EigenMatrix> v_{[this] { return SightProjectors(Q().v()); }};
  mutable DependObject<Position> pbar_{[this] { return P().CenterPnt(); }};
  mutable DependObject<P3> pdot_{[this] { return P() - Pbar(); }};
};

namespace ModelOffsetSolver {

/// The t that brings the points Rf (Rk P + t) + tf nearest to their lines of sight, in the least-squares sense.
/// Not finite if the lines do not decide it.
Position oi_T(const Frame& f, const Orientation& Rk);
/// The same from what a solve reads of a frame: its pose, the projectors that `SightProjectors` makes of the
/// observed points, and the model's points as a 3 x n matrix.
Position oi_T(const EigenMatrix& Rf, const Position& tf, const EigenMatrix& sight, const EigenMatrix& Rk,
              const EigenMatrix& P);

}  // namespace ModelOffsetSolver

}  // namespace quorva::face
