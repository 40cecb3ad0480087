/*
 * Measures what the scene adds to a frame: 10,000 behaviours with an empty update against as many
 * bare virtual calls, and 10,000 behaviours without callbacks against a scene that has none. The
 * three scene benchmarks share one template, which also counts the allocations made on the
 * measuring thread.
 */
#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "bench/support/ratio.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/scene.h"

namespace quorva {
namespace {

constexpr int kCount = 10'000;

class Idle final : public Behaviour {
  // The clobber is a side effect that the compiler must keep, so the call cannot be optimised
  // away; Plain does the same to keep the two comparable.
  void Update() override { benchmark::ClobberMemory(); }
  QUORVA_DESCRIBE(Idle, Behaviour);
};

class Inert final : public Behaviour {
  QUORVA_DESCRIBE(Inert, Behaviour);
};

struct Plain {
  virtual ~Plain() = default;
  [[gnu::noinline]] virtual void Update() { benchmark::ClobberMemory(); }
  // Makes a Plain at least as large as an Idle, so that walking the objects touches memory at a
  // similar spacing.
  char state[sizeof(Idle)]{};
};

// Never finishes: it suspends until the next frame over and over, so measured frames include
// resuming a task, even in the empty scene.
Task Loop() {
  while (true) co_await NextFrame();
}

template <class T>
void RunFrames(benchmark::State& state, int count) {
  Register<T>();
  Time::SetFixedFrameTime(1.0f / 30);
  Scene scene;
  for (int i = 0; i < count; ++i) SceneObject::Create("Object")->AddComponent<T>();
  StartOwnerlessTask(Loop());
  for (int i = 0; i < 3; ++i) scene.RunFrame();

  // A total over all iterations, not a mean: one allocation a frame over 1,000 frames reads 1,000.
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = bench::AllocationCount();
    scene.RunFrame();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}

void IdleBehaviours(benchmark::State& state) { RunFrames<Idle>(state, kCount); }
void BehavioursWithoutCallbacks(benchmark::State& state) { RunFrames<Inert>(state, kCount); }
// Registers Inert but adds no object, which leaves the frame's fixed cost.
void EmptyScene(benchmark::State& state) { RunFrames<Inert>(state, 0); }

void PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> objects(kCount);
  for (auto& object : objects) object = std::make_unique<Plain>();
  for (auto _ : state) {
    for (const auto& object : objects) object->Update();
  }
}

/// A frame of the last two takes a tenth of a microsecond, which other processes on the same processor can stretch by
/// half in one run and not in the next: the fastest of short runs counts.
void ShortRuns(benchmark::internal::Benchmark* runs) { runs->MinTime(0.1)->Repetitions(7); }

BENCHMARK(IdleBehaviours)->Apply(ShortRuns);
BENCHMARK(PlainVirtualCalls)->Apply(ShortRuns);
BENCHMARK(BehavioursWithoutCallbacks)->Apply(ShortRuns);
BENCHMARK(EmptyScene)->Apply(ShortRuns);

}  // namespace
}  // namespace quorva

int main(int argc, char** argv) {
  return quorva::bench::RunAndCompare(
      argc, argv, {{"IdleBehaviours", "PlainVirtualCalls", 3}, {"BehavioursWithoutCallbacks", "EmptyScene", 1.2}});
}
