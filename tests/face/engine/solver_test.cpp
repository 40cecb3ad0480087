/*
 * Tests the box-constrained quadratic solver, which minimises half of x'Qx plus d'x between lower
 * and upper bounds, where Q may curve down. Random problems of four kinds are solved, and the
 * results are checked against the conditions for a local minimum. Small definite problems are also
 * compared with an exhaustive search. Two hand-made problems cover the choice between exclusive
 * variables and the escape from a saddle.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "face/engine/eigen_matrix.h"

namespace quorva::face {
namespace {

using Vector = std::vector<double>;

enum class Kind { Definite, Singular, Indefinite, Exclusive };

struct Problem {
  DenseMatrix<double> Q;
  Vector d, lower, upper;

  int Size() const { return Q.Rows(); }
  // The derivative of the value along variable i. It reads column i in place of row i, so Q must
  // be symmetric.
  double Slope(const Vector& x, int i) const {
    return std::inner_product(x.begin(), x.end(), Q.Column(i).begin(), d[i]);
  }
  // Slope already holds Qx + d, so adding d again and halving gives half of x'Qx plus d'x. With Q
  // = 2, d = -4 and x = 1 the slope is -2 and the value 0.5 * (-2 - 4) = -3.
  double Value(const Vector& x) const {
    double value = 0;
    for (int i = 0; i < Size(); ++i) value += 0.5 * x[i] * (Slope(x, i) + d[i]);
    return value;
  }
  /// Empty if the solver refuses.
  Vector Solve(const SolverHandle& solver) const {
    Vector x(Size());
    const bool solved =
        korvelin::QP_noncvx_complementary_BC(solver.get(), EigenMatrix(Q).Handle(), EigenMatrix(Size(), 1, d).Handle(),
                                             lower.data(), upper.data(), x.data());
    return solved ? x : Vector();
  }
  Vector Solve() const { return Solve(SolverHandle(korvelin::CreateQPnonCvx(Size()))); }
};

Problem RandomProblem(Kind kind, int size, std::mt19937& random) {
  const auto any = [&] { return std::uniform_real_distribution(-1.0, 1.0)(random); };
  // The product of root and its transpose has at most as many independent directions as root has
  // columns: 3 for a singular problem of size 5, which leaves flat directions.
  DenseMatrix<double> root(size, kind == Kind::Singular ? (size + 1) / 2 : size + 2);
  for (int i = 0; i < size; ++i) {
    for (int j = 0; j < root.Cols(); ++j) root(i, j) = any();
  }
  const double scale = kind == Kind::Exclusive ? 1e-4 : 1;  // As small beside its ones as a face's data terms.
  Problem problem{(EigenMatrix(root) * EigenMatrix(root).Transpose() * scale).ToDenseMatrix()};
  for (int i = 0; i < size; ++i) {
    problem.d.push_back(5 * scale * any());
    problem.lower.push_back(kind == Kind::Exclusive ? 0 : any() - 0.5);
    // One variable in ten gets equal bounds, which fixes it in place.
    problem.upper.push_back(problem.lower[i] + (random() % 10 == 0 ? 0 : 1.5));
    for (int j = 0; j < i; ++j) {
      // Both halves of Q are set together to keep it symmetric.
      if (kind == Kind::Indefinite) problem.Q(j, i) = problem.Q(i, j) += 4 * any();
      if (kind == Kind::Exclusive && random() % 16 == 0) problem.Q(j, i) = problem.Q(i, j) += 1;
    }
    if (kind == Kind::Indefinite && random() % 4 == 0) problem.Q(i, i) *= -1;
  }
  return problem;
}

/// Eliminates the chosen variables in turn, which meets a negative pivot exactly if some direction curves down.
bool CurvesUpOver(DenseMatrix<double> Q, const std::vector<int>& variables) {
  // Q is a copy because elimination overwrites it. For {1, 3, 3, 1} the first pivot is 1 and the
  // second 1 - 3 * 3 = -8, so the result is false. With no variables it is true, as at a corner of
  // the box.
  for (auto k = variables.begin(); k != variables.end(); ++k) {
    if (Q(*k, *k) <= 0) return false;
    for (auto i = k + 1; i != variables.end(); ++i) {
      for (auto j = k + 1; j != variables.end(); ++j) Q(*i, *j) -= Q(*i, *k) * Q(*k, *j) / Q(*k, *k);
    }
  }
  return true;
}

void ExpectLocalMinimum(const Problem& problem, const Vector& x) {
  // A refused problem gives an empty vector, so this must stop the function before x is indexed.
  ASSERT_EQ(std::ssize(x), problem.Size());
  std::vector<int> free;
  for (int i = 0; i < problem.Size(); ++i) {
    ASSERT_TRUE(problem.lower[i] <= x[i] && x[i] <= problem.upper[i]);
    // At a lower bound only a negative slope is wrong, and at an upper bound only a positive one;
    // in between it must vanish. A variable with equal bounds can move neither way, so its slope
    // doesn't matter.
    const bool canFall = x[i] > problem.lower[i], canRise = x[i] < problem.upper[i];
    EXPECT_LE(canFall ? problem.Slope(x, i) : 0, 1e-8);
    EXPECT_GE(canRise ? problem.Slope(x, i) : 0, -1e-8);
    if (canFall && canRise) free.push_back(i);
  }
  EXPECT_TRUE(CurvesUpOver(problem.Q, free));
}

/// Tries each variable at its lower bound, at its upper bound and where its slope vanishes.
Vector BestOfAllFaces(const Problem& problem) {
  const int size = problem.Size();
  Vector best;
  // The base-3 digits of the number choose a state for each variable. For two variables, 5 has the
  // digits 2 and 1, lowest first: the first at its upper bound, the second at its lower. The count
  // grows as 3 to the size, so this suits only small problems.
  for (int face = 0; face < std::pow(3, size); ++face) {
    DenseMatrix<double> equations = problem.Q, sides(size, 1);
    for (int i = 0, digits = face; i < size; ++i, digits /= 3) {
      sides(i, 0) = std::array{-problem.d[i], problem.lower[i], problem.upper[i]}[digits % 3];
      // A variable held at a bound has its row replaced by one that says x[i] equals that bound.
      for (int j = 0; j < size && digits % 3 != 0; ++j) equations(i, j) = i == j;
    }
    // The replaced rows make the equations unsymmetric, which ldlt can't take, so both sides are
    // multiplied by the transpose.
    const EigenMatrix transposed = EigenMatrix(equations).Transpose();
    const Vector x = (transposed * EigenMatrix(equations)).ldlt(transposed * EigenMatrix(sides)).ToArray();
    bool isInside = true;
    for (int i = 0; i < size; ++i) isInside &= problem.lower[i] - 1e-9 <= x[i] && x[i] <= problem.upper[i] + 1e-9;
    if (isInside && (best.empty() || problem.Value(x) < problem.Value(best))) best = x;
  }
  return best;
}

TEST(Solver, EndsAtALocalMinimumWhateverItSolvedBefore) {
  std::mt19937 random(1);
  for (const int size : {1, 2, 5, 12, 35}) {
    const SolverHandle used(korvelin::CreateQPnonCvx(size));
    for (int trial = 0; trial < 200; ++trial) {
      SCOPED_TRACE(fmt::format("size {}, trial {}", size, trial));
      const Problem problem = RandomProblem(static_cast<Kind>(trial % 4), size, random);
      const Vector x = problem.Solve(used);
      ExpectLocalMinimum(problem, x);
      // One solver is reused for all trials of a size, and its answer must equal a new solver's
      // exactly, so nothing may carry over from earlier problems.
      ASSERT_EQ(x, problem.Solve());
    }
  }
}

TEST(Solver, FindsTheOptimumOfADefiniteProblem) {
  std::mt19937 random(2);
  for (int trial = 0; trial < 60; ++trial) {
    const Problem problem = RandomProblem(Kind::Definite, 1 + trial % 5, random);
    // A definite problem has a single minimum, so the variables themselves can be compared, not
    // just the values.
    const Vector x = problem.Solve(), best = BestOfAllFaces(problem);
    for (int i = 0; i < problem.Size(); ++i) EXPECT_NEAR(x.at(i), best.at(i), 1e-8) << "trial " << trial;
  }
}

TEST(Solver, PrefersTwoVariablesToTheStrongerOneThatExcludesBoth) {
  // The first variable alone reaches -0.72 at 1.2, and has the steepest slope at the start; the
  // other two reach -0.5 each at 1, so -1 together. The 50s make mixing them costly, so {1.2, 0,
  // 0} is a local minimum that the solver must not settle for.
  const Problem problem{{3, 3, Vector{1, 50, 50, 50, 1, 0, 50, 0, 1}}, {-1.2, -1, -1}, {0, 0, 0}, {2, 2, 2}};
  EXPECT_EQ(problem.Solve(), (Vector{0, 1, 1}));
}

TEST(Solver, LeavesASaddleAndRefusesWhatIsNotFinite) {
  // All slopes vanish at the origin, yet the value falls towards two opposite corners. At (1, -1)
  // and (-1, 1) it is 0.5 * (1 + 1 - 6) = -2, so the value is checked and not which corner was
  // reached.
  Problem problem{{2, 2, Vector{1, 3, 3, 1}}, {0, 0}, {-1, -1}, {1, 1}};
  EXPECT_DOUBLE_EQ(problem.Value(problem.Solve()), -2);
  problem.d[1] = NAN;
  EXPECT_TRUE(problem.Solve().empty());
}

}  // namespace
}  // namespace quorva::face
