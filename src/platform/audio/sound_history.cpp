/*
 * Keeps the latest 2048 stereo frames of a mix in a ring and measures how strong each frequency is
 * in them. A push overwrites the oldest samples and drops the kept spectrum, while a count of
 * silent samples lets silence skip both the writing and the transform. The same weighted stretch
 * serves two readers: one transforms it whole through libavutil, the other copies it out and works
 * out single bins later. Transforms, windows and scratch buffers are shared by all histories
 * without a lock, so calls must stay on one thread.
 */
#include "platform/audio/sound_history.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <utility>

#include "platform/base/error.h"
#include "platform/media/ffmpeg_library.h"

namespace quorva {
namespace {

using ffmpeg::Lib;

constexpr std::size_t kChannels = AudioOutput::kChannelCount;

/// A forward real transform of one length.
class RealTransform final {
 public:
  explicit RealTransform(int length) {
    const float scale = 1;
    // The unaligned flag is needed because the samples come from plain vectors, which promise no
    // more than a float's alignment.
    if (Lib().av_tx_init(&context_, &run_, AV_TX_FLOAT_RDFT, 0, length, &scale, AV_TX_UNALIGNED) < 0) {
      Fail("libavutil has no real transform of {} samples", length);
    }
  }
  RealTransform(const RealTransform&) = delete;
  ~RealTransform() { Lib().av_tx_uninit(&context_); }

  /// `out` takes length / 2 + 1 complex values; `in` may be overwritten.
  void Run(std::span<float> in, std::span<float> out) const { run_(context_, out.data(), in.data(), sizeof(float)); }

 private:
  AVTXContext* context_ = nullptr;
  av_tx_fn run_ = nullptr;
};

// Setting up a transform is costly, so each length is set up once and kept. If the constructor
// throws, the entry stays null and the next call tries again.
const RealTransform& TransformOf(int length) {
  static std::map<int, std::unique_ptr<RealTransform>> transforms;
  std::unique_ptr<RealTransform>& transform = transforms[length];
  if (!transform) transform = std::make_unique<RealTransform>(length);
  return *transform;
}

/// The weights laid over a stretch of sound, and their sum.
struct Window {
  std::vector<float> values;
  double sum = 0;
};

Window MakeWindow(FftWindow window, std::size_t length) {
  static constexpr double kBlackman[] = {0.42, 0.5, 0.08, 0};
  static constexpr double kBlackmanHarris[] = {0.35875, 0.48829, 0.14128, 0.01168};
  // Blackman's fourth term is 0, so one formula serves both windows.
  const double* const terms = window == FftWindow::Blackman ? kBlackman : kBlackmanHarris;
  Window weights{std::vector<float>(length)};
  for (std::size_t n = 0; n < length; ++n) {
    // Dividing by length - 1 makes the window symmetric: the first and the last sample get the
    // same weight.
    const double phase = 2 * std::numbers::pi * static_cast<double>(n) / static_cast<double>(length - 1);
    weights.values[n] = static_cast<float>(terms[0] - terms[1] * std::cos(phase) + terms[2] * std::cos(2 * phase) -
                                           terms[3] * std::cos(3 * phase));
    weights.sum += weights.values[n];
  }
  return weights;
}

// Map entries do not move when others are added, so the reference handed out stays valid.
const Window& WindowOf(FftWindow window, std::size_t length) {
  static std::map<std::pair<FftWindow, std::size_t>, Window> windows;
  Window& weights = windows[{window, length}];
  if (weights.values.empty()) weights = MakeWindow(window, length);
  return weights;
}

/// `std::hypot` of two floats, which the C library works out in double precision: the same bits, without a call for
/// each of a thousand bins.
float Magnitude(float x, float y) {
  // Infinities and NaN go to the library, whose rules differ from plain arithmetic: an infinite
  // part gives infinity even beside a NaN.
  if (!std::isfinite(x) || !std::isfinite(y)) return std::hypot(x, y);
  return static_cast<float>(std::sqrt(double{x} * x + double{y} * y));
}

void CheckSpectrum(std::size_t count, int channel) {
  if (count < 64 || count > SoundHistory::kFrames / 2 || !std::has_single_bit(count)) {
    Fail("A spectrum has a power of two from 64 to {} bins, not {}", SoundHistory::kFrames / 2, count);
  }
  if (channel < 0 || channel >= static_cast<int>(kChannels)) Fail("The sound has no channel {}", channel);
}

}  // namespace

float WindowedSound::Bin(std::size_t bin) const {
  if (bin >= bins_) Fail("A spectrum of {} bins has no bin {}", bins_, bin);
  // This also keeps the length, a divisor below, from being zero.
  if (frames_.empty()) return 0;
  // Goertzel's recurrence, whose last two terms give the bin's complex value up to a turn of its phase.
  const double turn = 2 * std::numbers::pi * static_cast<double>(bin) / static_cast<double>(frames_.size());
  const double twiceCos = 2 * std::cos(turn);
  double last = 0, before = 0;
  for (const float frame : frames_) {
    const double next = frame + twiceCos * last - before;
    before = last;
    last = next;
  }
  const double power = last * last + before * before - twiceCos * last * before;
  // Rounding can leave the power of a nearly empty bin just below zero, whose root would be NaN.
  const float magnitude = static_cast<float>(std::sqrt(std::max(power, 0.0))) * scale_;
  return bin == 0 ? magnitude / 2 : magnitude;
}

SoundHistory::SoundHistory() : samples_(kFrames * kChannels), silentSamples_(samples_.size()) {}

void SoundHistory::Push(std::span<const float> buffer) {
  // Of a buffer longer than the ring only the end is kept, since `Write` can wrap only once.
  Write(buffer.last(std::min(buffer.size(), samples_.size())));
  // The samples are not looked at: a pushed buffer of zeros still counts as sound.
  silentSamples_ = 0;
}

void SoundHistory::PushSilence() {
  if (IsSilent()) return;
  static constexpr std::array<float, AudioOutput::kBufferLength * kChannels> kSilence{};
  Write(kSilence);
  // After a sound it takes two silent buffers of 2048 samples to cover the ring's 4096, and only
  // then does the history count as silent.
  silentSamples_ = std::min(silentSamples_ + kSilence.size(), samples_.size());
}

void SoundHistory::Clear() {
  std::ranges::fill(samples_, 0.0f);
  // `oldest_` may stay where it is, since in a ring of zeros every start is the same.
  silentSamples_ = samples_.size();
  measured_.bins.clear();
}

void SoundHistory::Write(std::span<const float> samples) {
  // The part that fits before the ring's end goes there, the rest to its beginning.
  const std::size_t toEnd = std::min(samples.size(), samples_.size() - oldest_);
  std::copy_n(samples.begin(), toEnd, samples_.begin() + static_cast<std::ptrdiff_t>(oldest_));
  std::copy(samples.begin() + static_cast<std::ptrdiff_t>(toEnd), samples.end(), samples_.begin());
  oldest_ = (oldest_ + samples.size()) % samples_.size();
  measured_.bins.clear();
}

void SoundHistory::Spectrum(std::span<float> bins, int channel, FftWindow window) const {
  const std::size_t count = bins.size();
  CheckSpectrum(count, channel);

  if (IsSilent()) {
    std::ranges::fill(bins, 0.0f);
  } else if (measured_.bins.size() != count || measured_.channel != channel || measured_.window != window) {
    Measure(bins, channel, window);
    // Only one result is kept, so reading left and right in turn transforms each time.
    measured_.bins.assign(bins.begin(), bins.end());
    measured_.channel = channel;
    measured_.window = window;
  } else {
    std::ranges::copy(measured_.bins, bins.begin());
  }
}

void SoundHistory::Take(WindowedSound& into, std::size_t bins, int channel, FftWindow window) const {
  CheckSpectrum(bins, channel);
  into.bins_ = bins;
  if (IsSilent()) {
    // The count of bins stays set, so a silent stretch still refuses a bin out of range.
    into.frames_.clear();
    return;
  }
  const Window& weights = WindowOf(window, 2 * bins);
  into.frames_.resize(2 * bins);
  Weigh(into.frames_, channel, weights.values);
  into.scale_ = static_cast<float>(2 / weights.sum);
}

void SoundHistory::Weigh(std::span<float> in, int channel, std::span<const float> weights) const {
  const std::size_t length = in.size();
  const std::size_t total = samples_.size();
  // Skips from the oldest frame to the first one wanted: for 64 bins, 128 frames, that is 1920
  // frames or 3840 samples on, plus the channel.
  const std::size_t first = (oldest_ + (kFrames - length) * kChannels + static_cast<std::size_t>(channel)) % total;
  // The stretch lies in at most two runs of the ring, each read in one loop without a test for its end.
  const std::size_t before = std::min(length, (total - first + kChannels - 1) / kChannels);
  for (std::size_t n = 0; n < before; ++n) in[n] = samples_[first + n * kChannels] * weights[n];
  // With 2048 frames wanted, `oldest_` at 2048 and channel 1, the first run takes 1024 frames from
  // sample 2049, and the second begins at 2049 + 2048 - 4096 = 1.
  const std::size_t wrapped = first + before * kChannels - total;  // Used only where the stretch wraps.
  for (std::size_t n = before; n < length; ++n) in[n] = samples_[wrapped + (n - before) * kChannels] * weights[n];
}

void SoundHistory::Measure(std::span<float> bins, int channel, FftWindow window) const {
  const std::size_t count = bins.size();
  const std::size_t length = 2 * count;
  const Window& weights = WindowOf(window, length);
  // Reused, since a spectrum may be taken in every frame.
  static std::vector<float> in, out;
  in.resize(length);
  // Room for count + 1 complex values; the last, at half the sample rate, is computed but not
  // handed out.
  out.resize(length + 2);
  Weigh(in, channel, weights.values);
  TransformOf(static_cast<int>(length)).Run(in, out);

  // A sine's strength is split between its bin and the mirrored one, so amplitude A arrives as A
  // times half the sum of the weights.
  const auto scale = static_cast<float>(2 / weights.sum);
  for (std::size_t k = 0; k < count; ++k) bins[k] = Magnitude(out[2 * k], out[2 * k + 1]) * scale;
  // A constant has no mirrored half: c arrives as c times the whole sum and would read 2c.
  bins[0] /= 2;
}

}  // namespace quorva
