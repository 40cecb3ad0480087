#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace quorva::bench {

/// A promise that one benchmark costs at most `limit` times another. Both are named as they are registered.
struct Ratio {
  std::string subject;
  std::string reference;
  double limit;
  /// A third benchmark, measured otherwise, whose ratio to the same reference is printed beside, without a limit.
  std::string beside = {};
  /// How that one is named in the line.
  std::string besideLabel = {};
};

/// The counter in which a run may give its own figure, in seconds, in place of its mean real time.
inline constexpr const char* kFigure = "figure_s";

/// Gives the run's median of these times as its figure: the few that the machine's other work stretched do not move it.
void SetMedianFigure(benchmark::State& state, std::vector<double>& seconds);

/// A benchmark program's `main`: runs what is registered and prints each ratio of real times beside its limit.
/// Where a benchmark is repeated, its fastest run counts.
int RunAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace quorva::bench
