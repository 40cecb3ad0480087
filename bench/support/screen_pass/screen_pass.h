#pragma once

namespace benchmark {
class State;
}

namespace quorva::bench {

/// The reference for all that draws: one bilinear 720 x 1280 texture drawn over a target of that size, and finished.
/// Register it with `BENCHMARK(FullScreenPass)->UseRealTime()`, and end each measured frame with `Graphics::Finish()`.
void FullScreenPass(benchmark::State& state);

}  // namespace quorva::bench
