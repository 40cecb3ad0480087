#include "face/engine/korvelin/box_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace korvelin {
namespace {

constexpr double kRelativeTolerance = 1e-14;
constexpr int kRoundsPerVariable = 200;  // About one is usual; this only stops rounding from going round in circles.

double Largest(std::span<const double> values) {
  double largest = 0;
  for (const double value : values) largest = std::max(largest, std::abs(value));
  return largest;
}

}  // namespace

BoxSolver::BoxSolver(int size) : size_(size), x_(size), gradient_(size), direction_(size), factor_(size * size) {}

std::span<const double> BoxSolver::Solve(const Problem& problem) {
  problem_ = problem;
  curvature_ = Largest(problem.Q);
  slope_ = Largest(problem.d);

  Restart();
  const double firstValue = Descend();
  first_ = x_;

  Restart();
  const Move rival = BestMove([&](int variable) { return WasShutOut(variable); });
  if (rival.gain == 0) return first_;
  MoveTo(rival.variable, rival.value);
  return Descend() < firstValue ? x_ : first_;
}

void BoxSolver::Restart() {
  std::ranges::fill(x_, 0.0);
  std::ranges::copy(problem_.d, gradient_.begin());
  free_.clear();
  factored_ = 0;
  for (int i = 0; i < size_; ++i) MoveTo(i, 0);
}

/// Returns the objective at the minimum that it reaches.
double BoxSolver::Descend() {
  for (int round = 0; round < kRoundsPerVariable * size_; ++round) {
    while (StepFreeVariables()) continue;
    const Move move = BestMove([](int) { return true; });
    if (move.gain == 0) break;
    MoveTo(move.variable, move.value);
  }
  double value = 0;
  for (int i = 0; i < size_; ++i) value += 0.5 * x_[i] * (gradient_[i] + problem_.d[i]);
  return value;
}

/// At the starting point: whether the first descent left the variable there, and moved one that excludes it.
bool BoxSolver::WasShutOut(int variable) const {
  if (first_[variable] != x_[variable]) return false;
  for (int i = 0; i < size_; ++i) {
    if (first_[i] != x_[i] && Q(variable, i) * Q(variable, i) > Q(variable, variable) * Q(i, i)) return true;
  }
  return false;
}

/// The only place where x changes, so the bounds, the gradient and the list of free variables always hold.
void BoxSolver::MoveTo(int variable, double value) {
  const double lower = problem_.lower[variable], upper = problem_.upper[variable];
  value = std::clamp(value, lower, upper);
  const double step = value - x_[variable];
  x_[variable] = value;
  if (step != 0) {
    for (int i = 0; i < size_; ++i) gradient_[i] += step * Q(variable, i);
  }

  const bool isFree = lower < value && value < upper;
  const auto place = std::ranges::find(free_, variable);
  if (isFree && place == free_.end()) {
    free_.push_back(variable);
  } else if (!isFree && place != free_.end()) {
    factored_ = std::min(factored_, static_cast<int>(place - free_.begin()));
    free_.erase(place);
  }
}

/// Without gain if no move falls more steeply than rounding explains.
template <class Filter>
BoxSolver::Move BoxSolver::BestMove(Filter mayMove) const {
  const double tolerance = kRelativeTolerance * size_ * (slope_ + curvature_ * Largest(x_));
  Move best;
  for (int i = 0; i < size_; ++i) {
    if (!mayMove(i)) continue;
    const auto consider = [&](double value) {
      const double step = value - x_[i];
      const double gain = -step * (gradient_[i] + 0.5 * Q(i, i) * step);
      if (gain > best.gain && gain > tolerance * std::abs(step)) best = {i, value, gain};
    };
    if (Q(i, i) > 0) {
      consider(std::clamp(x_[i] - gradient_[i] / Q(i, i), problem_.lower[i], problem_.upper[i]));
    } else {
      consider(problem_.lower[i]);
      consider(problem_.upper[i]);
    }
  }
  return best;
}

/// True if a bound cut the step short, which leaves one free variable fewer.
bool BoxSolver::StepFreeVariables() {
  const int count = static_cast<int>(free_.size());
  const int definite = ExtendFactor();
  if (definite == count) {
    for (int k = 0; k < count; ++k) direction_[k] = -gradient_[free_[k]];
    SolveLower(direction_.data(), count);
    SolveUpper(direction_.data(), count);
    return Advance(count, 1);
  }

  // The row at which factoring failed gives a direction that does not curve upward: downhill, only a bound ends it.
  std::transform(FactorRow(definite), FactorRow(definite) + definite, direction_.begin(), std::negate());
  SolveUpper(direction_.data(), definite);
  direction_[definite] = 1;
  double slope = 0;
  for (int k = 0; k <= definite; ++k) slope += direction_[k] * gradient_[free_[k]];
  if (slope > 0) std::ranges::transform(direction_, direction_.begin(), std::negate());
  return Advance(definite + 1, std::numeric_limits<double>::infinity());
}

/// Returns over how many of the free variables Q is positive definite.
int BoxSolver::ExtendFactor() {
  for (; factored_ < std::ssize(free_); ++factored_) {
    const int variable = free_[factored_];
    double* row = FactorRow(factored_);
    for (int k = 0; k < factored_; ++k) row[k] = Q(variable, free_[k]);
    SolveLower(row, factored_);
    const double pivot = Q(variable, variable) - std::inner_product(row, row + factored_, row, 0.0);
    if (pivot <= kRelativeTolerance * std::abs(Q(variable, variable))) break;
    row[factored_] = std::sqrt(pivot);
  }
  return factored_;
}

void BoxSolver::SolveLower(double* values, int count) {
  for (int k = 0; k < count; ++k) {
    values[k] = (values[k] - std::inner_product(values, values + k, FactorRow(k), 0.0)) / FactorRow(k)[k];
  }
}

void BoxSolver::SolveUpper(double* values, int count) {
  for (int k = count - 1; k >= 0; --k) {
    values[k] /= FactorRow(k)[k];
    for (int j = 0; j < k; ++j) values[j] -= values[k] * FactorRow(k)[j];
  }
}

/// Moves the first `count` free variables by `limit` times the direction, or as far as a bound; true if so.
bool BoxSolver::Advance(int count, double limit) {
  const auto boundAhead = [&](int k) { return (direction_[k] > 0 ? problem_.upper : problem_.lower)[free_[k]]; };
  int stopped = -1;
  for (int k = 0; k < count; ++k) {
    if (direction_[k] == 0) continue;
    if (const double room = (boundAhead(k) - x_[free_[k]]) / direction_[k]; room < limit) {
      limit = room;
      stopped = k;
    }
  }
  // Backward, because a variable that reaches a bound leaves the list.
  for (int k = count - 1; k >= 0; --k) {
    MoveTo(free_[k], k == stopped ? boundAhead(k) : x_[free_[k]] + limit * direction_[k]);
  }
  return stopped >= 0;
}

}  // namespace korvelin
