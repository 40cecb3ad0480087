/*
 * Runs the registered benchmarks through a console reporter that also remembers the fastest time
 * of each one, then divides those times pairwise and prints them beside their limits. A run's own
 * figure, if it set one, replaces its mean time.
 */
#include "bench/support/ratio.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace quorva::bench {
namespace {

class TimeKeeper final : public benchmark::ConsoleReporter {
 public:
  TimeKeeper() : ConsoleReporter(OO_None) {}

  // Keeps only the column width that the base class needs for its table; the context header is not
  // printed. Returning false would stop the benchmarks from running.
  bool ReportContext(const Context& context) override {
    name_field_width_ = context.name_field_width;
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Means, medians and deviations of repetitions are aggregate runs, not measurements, and
      // must not compete for the fastest time.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const auto figure = run.counters.find(kFigure);
      const double each = figure != run.counters.end()
                              ? figure->second.value
                              : run.real_accumulated_time / static_cast<double>(run.iterations);
      // The function name lacks suffixes such as "/real_time", so it matches the names in a Ratio.
      // Runs of 5, 4 and 6 ms leave 4 ms.
      double& fastest = seconds.try_emplace(run.run_name.function_name, each).first->second;
      fastest = std::min(fastest, each);
    }
  }

  std::map<std::string, double> seconds;
};

}  // namespace

void SetMedianFigure(benchmark::State& state, std::vector<double>& seconds) {
  if (seconds.empty()) return;
  const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
  // Reorders the caller's vector. For an even count it takes the upper middle: 4, 1, 3, 2 gives 3.
  std::ranges::nth_element(seconds, middle);
  state.counters[kFigure] = *middle;
}

int RunAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  TimeKeeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();

  for (const auto& [subject, reference, limit, beside, besideLabel] : ratios) {
    // A command-line filter may have left one of the two out.
    if (!keeper.seconds.contains(subject) || !keeper.seconds.contains(reference)) continue;
    const double ratio = keeper.seconds[subject] / keeper.seconds[reference];
    std::string besides;
    if (keeper.seconds.contains(beside)) {
      besides = fmt::format(", {} {:.2f}", besideLabel, keeper.seconds[beside] / keeper.seconds[reference]);
    }
    fmt::print("{} / {} = {:.2f} (limit {}){}{}\n", subject, reference, ratio, limit, besides,
               ratio > limit ? "  OVER" : "");
  }
  // An exceeded limit shows only in the printed line, not in the exit status.
  return 0;
}

}  // namespace quorva::bench
