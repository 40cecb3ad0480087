#pragma once

#include <span>
#include <vector>

namespace korvelin {

/// Minimises x'Qx / 2 + d'x within a box, for a symmetric Q that may be indefinite.
///
/// From the point of the box nearest to zero it alternates two moves: the single-variable change that gains most,
/// then Newton's step for all variables that are off their bounds. At the end no single variable can do better
/// anywhere in its range, and Q is positive definite over the free ones.
///
/// Of two variables that exclude each other, the one that gets in first stays, and it may be the wrong one. So a second
/// descent begins with the most promising variable that was shut out, and the lower minimum is the answer.
///
/// It owns its working memory, and reads a problem's values only inside `Solve`.
class BoxSolver final {
 public:
  struct Problem {
    std::span<const double> Q, d, lower, upper;
  };

  explicit BoxSolver(int size);

  int Size() const { return size_; }
  /// Valid until the next call.
  std::span<const double> Solve(const Problem& problem);

 private:
  struct Move {
    int variable = 0;
    double value = 0, gain = 0;
  };

  double Q(int i, int j) const { return problem_.Q[i * size_ + j]; }
  double* FactorRow(int row) { return &factor_[row * size_]; }

  void Restart();
  double Descend();
  bool WasShutOut(int variable) const;
  void MoveTo(int variable, double value);
  template <class Filter>
  Move BestMove(Filter mayMove) const;
  bool StepFreeVariables();
  int ExtendFactor();
  void SolveLower(double* values, int count);
  void SolveUpper(double* values, int count);
  bool Advance(int count, double limit);

  int size_;
  Problem problem_;
  double curvature_ = 0, slope_ = 0;  ///< The largest magnitudes in Q and in d.
  std::vector<double> x_, gradient_, direction_;
  std::vector<double> first_;   ///< Where the first descent ended.
  std::vector<int> free_;       ///< The variables off their bounds, in the order in which they left them.
  std::vector<double> factor_;  ///< The Cholesky factor of Q over `free_`, row by row.
  int factored_ = 0;            ///< How many of its rows are current.
};

}  // namespace korvelin
