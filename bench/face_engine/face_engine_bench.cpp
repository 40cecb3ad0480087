/*
 * Sets the cost of one face update against a single vector-matrix product, paired at a ratio of
 * 10. The faces are made beforehand and replayed in a ring, and the user is first brought to its
 * `VisomEngine` state, so neither step is timed.
 */
#include <benchmark/benchmark.h>

#include <Eigen/Core>

#include "bench/support/ratio.h"
#include "face/engine/arcore_ext.h"
#include "face/engine/visom_engine.h"
#include "face/engine/visom_user.h"
#include "tests/face/engine/tracked_face.h"

namespace quorva::face {
namespace {

/// From the service's vertices to pose and weights, for a face that talks, smiles and blinks.
void FaceUpdate(benchmark::State& state) {
  using enum BlendShapeEnum;
  std::vector<std::vector<Vec3>> frames;
  for (int frame = 0; frame < 64; ++frame) {
    // Goes from 0 to 1 and back a whole number of times in 64 frames, so frame 63 leads into frame
    // 0 without a jump: with 4 cycles, frame 8 gives 1 and frame 16 gives 0 again.
    const auto wave = [&](int cycles) { return 0.5 - 0.5 * std::cos(glm::radians(360.0 * cycles * frame / 64)); };
    frames.push_back(test::TrackedFace({{jawOpen, wave(4)},
                                        {mouthSmile_L, wave(1)},
                                        {mouthSmile_R, wave(1)},
                                        {eyeBlink_L, wave(3)},
                                        {browInnerUp, wave(2)}}));
  }
  VisomEngine_GoogleARCore engine;
  VisomUser user(engine);
  std::size_t next = 0;
  const auto update = [&] {
    user.Update(ARcore_ext::MakeSM(frames[next++ % frames.size()]), Position(Vec3(0, 0, 0.4f)),
                Orientation(Euler(5, 15, 0)));
  };
  while (user.refinestate != VisomUser::RefineState::VisomEngine) update();
  for (auto _ : state) update();
}
BENCHMARK(FaceUpdate)->MinTime(0.1)->Repetitions(7);

/// The one product that no update can do without: the weights times the blend shapes.
void MatrixVectorProduct(benchmark::State& state) {
  const Eigen::MatrixXd shapes = Eigen::MatrixXd::Random(51, 3660);
  const Eigen::RowVectorXd weights = Eigen::RowVectorXd::Random(51);
  Eigen::RowVectorXd sum(3660);
  for (auto _ : state) {
    // `noalias` lets Eigen write straight into `sum`; without it, a temporary would be made and
    // timed in each pass.
    sum.noalias() = weights * shapes;
    benchmark::DoNotOptimize(sum.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MatrixVectorProduct)->MinTime(0.1)->Repetitions(7);

}  // namespace
}  // namespace quorva::face

int main(int argc, char** argv) {
  return quorva::bench::RunAndCompare(argc, argv, {{"FaceUpdate", "MatrixVectorProduct", 10}});
}
