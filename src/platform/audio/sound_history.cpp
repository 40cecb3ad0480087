#include "platform/audio/sound_history.h"

extern "C" {
#include <libavutil/tx.h>
}

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <utility>

#include "platform/base/error.h"

namespace quorva {
namespace {

constexpr std::size_t kChannels = AudioOutput::kChannelCount;

/// A forward real transform of one length.
class RealTransform final {
 public:
  explicit RealTransform(int length) {
    const float scale = 1;
    if (av_tx_init(&context_, &run_, AV_TX_FLOAT_RDFT, 0, length, &scale, AV_TX_UNALIGNED) < 0) {
      Fail("libavutil has no real transform of {} samples", length);
    }
  }
  RealTransform(const RealTransform&) = delete;
  ~RealTransform() { av_tx_uninit(&context_); }

  /// `out` takes length / 2 + 1 complex values; `in` may be overwritten.
  void Run(std::span<float> in, std::span<float> out) const { run_(context_, out.data(), in.data(), sizeof(float)); }

 private:
  AVTXContext* context_ = nullptr;
  av_tx_fn run_ = nullptr;
};

const RealTransform& TransformOf(int length) {
  static std::map<int, std::unique_ptr<RealTransform>> transforms;
  std::unique_ptr<RealTransform>& transform = transforms[length];
  if (!transform) transform = std::make_unique<RealTransform>(length);
  return *transform;
}

std::vector<float> MakeWindow(FftWindow window, std::size_t length) {
  static constexpr double kBlackman[] = {0.42, 0.5, 0.08, 0};
  static constexpr double kBlackmanHarris[] = {0.35875, 0.48829, 0.14128, 0.01168};
  const double* const terms = window == FftWindow::Blackman ? kBlackman : kBlackmanHarris;
  std::vector<float> weights(length);
  for (std::size_t n = 0; n < length; ++n) {
    const double phase = 2 * std::numbers::pi * static_cast<double>(n) / static_cast<double>(length - 1);
    weights[n] = static_cast<float>(terms[0] - terms[1] * std::cos(phase) + terms[2] * std::cos(2 * phase) -
                                    terms[3] * std::cos(3 * phase));
  }
  return weights;
}

const std::vector<float>& WindowOf(FftWindow window, std::size_t length) {
  static std::map<std::pair<FftWindow, std::size_t>, std::vector<float>> windows;
  std::vector<float>& weights = windows[{window, length}];
  if (weights.empty()) weights = MakeWindow(window, length);
  return weights;
}

}  // namespace

SoundHistory::SoundHistory() : samples_(kFrames * kChannels) {}

void SoundHistory::Push(std::span<const float> buffer) {
  const std::size_t count = std::min(buffer.size(), samples_.size());
  std::shift_left(samples_.begin(), samples_.end(), static_cast<std::ptrdiff_t>(count));
  std::copy(buffer.end() - static_cast<std::ptrdiff_t>(count), buffer.end(), samples_.end() - count);
}

void SoundHistory::PushSilence() {
  constexpr std::size_t count = AudioOutput::kBufferLength * kChannels;
  std::shift_left(samples_.begin(), samples_.end(), count);
  std::fill(samples_.end() - count, samples_.end(), 0.0f);
}

void SoundHistory::Clear() { std::ranges::fill(samples_, 0.0f); }

void SoundHistory::Spectrum(std::span<float> bins, int channel, FftWindow window) const {
  const std::size_t count = bins.size();
  if (count < 64 || count > kFrames / 2 || !std::has_single_bit(count)) {
    Fail("A spectrum has a power of two from 64 to {} bins, not {}", kFrames / 2, count);
  }
  if (channel < 0 || channel >= static_cast<int>(kChannels)) Fail("The sound has no channel {}", channel);

  const std::size_t length = 2 * count;
  const std::vector<float>& weights = WindowOf(window, length);
  // Reused, since a spectrum may be taken in every frame.
  static std::vector<float> in, out;
  in.resize(length);
  out.resize(length + 2);
  const std::size_t first = kFrames - length;
  double weightSum = 0;
  for (std::size_t n = 0; n < length; ++n) {
    in[n] = samples_[(first + n) * kChannels + static_cast<std::size_t>(channel)] * weights[n];
    weightSum += weights[n];
  }
  TransformOf(static_cast<int>(length)).Run(in, out);

  const auto scale = static_cast<float>(2 / weightSum);
  for (std::size_t k = 0; k < count; ++k) bins[k] = std::hypot(out[2 * k], out[2 * k + 1]) * scale;
  bins[0] /= 2;
}

}  // namespace quorva
