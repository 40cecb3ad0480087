/*
 * Decodes sound into interleaved floats through FFmpeg, and writes such floats out as a 16-bit WAV
 * file. Constructing a `SoundDecoding` decodes one frame, which settles the sampling rate and the
 * channel count. `Finish` then converts that frame and the rest through one converter into a
 * single growing vector, and brings the values into range at the end. The kept frame belongs to
 * the decoder, so it has to be converted before the next one is asked for.
 */
#include "platform/media/sound.h"

#include <algorithm>
#include <cmath>

#include "platform/base/error.h"
#include "platform/media/ffmpeg.h"

namespace quorva {
namespace {

using ffmpeg::Check;
using ffmpeg::Lib;

/// About 46 minutes of stereo at 48 kHz. A small compressed file could otherwise ask for any amount of memory.
constexpr std::size_t kMaxSampleCount = std::size_t{1} << 28;

/// Appends a decoded frame of any sample format and layout in the format of `sound`.
void Append(const AVFrame& decoded, SwrContext& converter, Sound& sound) {
  // A second reference to the same samples, so that the layout can be filled in below without
  // changing the decoder's own frame.
  const ffmpeg::Owned<AVFrame> source(Lib().av_frame_clone(&decoded));
  // Such a frame tells only how many channels it has, not which they are. The usual layout for
  // that number is assumed, as stereo for two, so that the converter knows how to mix them.
  if (source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    Lib().av_channel_layout_default(&source->ch_layout, source->ch_layout.nb_channels);
  }
  const ffmpeg::Owned<AVFrame> converted(Lib().av_frame_alloc());
  converted->format = AV_SAMPLE_FMT_FLT;
  converted->sample_rate = sound.sampleRate;
  Lib().av_channel_layout_default(&converted->ch_layout, sound.channelCount);
  // The first call sets the converter up from the two frames' formats, and each call allocates the
  // output's buffer, as none is given.
  Check(Lib().swr_convert_frame(&converter, converted.get(), source.get()), "Converting the sound");

  const auto* samples = reinterpret_cast<const float*>(converted->data[0]);
  // `nb_samples` counts per channel: 1024 of them in stereo append 2048 floats. The format is a
  // packed one, so they all lie in the first plane.
  sound.samples.insert(sound.samples.end(), samples, samples + converted->nb_samples * sound.channelCount);
  if (sound.samples.size() > kMaxSampleCount) Fail("The sound is too long to be held in memory");
}

void PutText(Bytes& file, std::string_view text) { file.insert(file.end(), text.begin(), text.end()); }

// Lowest byte first: 0x1234 in two bytes gives 34 12. Higher bytes are dropped, so a negative
// sample, wrapped to a large unsigned value, comes out in two's complement: -1 as FF FF.
void PutLittleEndian(Bytes& file, std::size_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

struct SoundDecoding::State {
  explicit State(ByteView file) : decoder(file, AVMEDIA_TYPE_AUDIO) {}

  ffmpeg::StreamDecoder decoder;
  const AVFrame* first = nullptr;  ///< Valid until the decoder's next frame.
  Sound sound;
};

SoundDecoding::SoundDecoding(ByteView file) : state_(std::make_unique<State>(file)) {
  state_->first = state_->decoder.HasStream() ? state_->decoder.NextFrame() : nullptr;
  if (!state_->first) Fail("The file holds no sound");
  // One channel stays one, and six become two.
  state_->sound = {state_->first->sample_rate, std::min(state_->first->ch_layout.nb_channels, 2), {}};
}

SoundDecoding::~SoundDecoding() = default;
SoundDecoding::SoundDecoding(SoundDecoding&&) noexcept = default;
SoundDecoding& SoundDecoding::operator=(SoundDecoding&&) noexcept = default;

int SoundDecoding::SampleRate() const { return state_->sound.sampleRate; }

int SoundDecoding::ChannelCount() const { return state_->sound.channelCount; }

Sound SoundDecoding::Finish() && {
  // Takes the state out, so that the decoder is freed on return. The object is empty afterwards,
  // and its other methods must not be called.
  const std::unique_ptr<State> state = std::move(state_);
  Sound& sound = state->sound;
  const ffmpeg::Owned<SwrContext> converter(Lib().swr_alloc());
  for (const AVFrame* frame = state->first; frame; frame = state->decoder.NextFrame()) {
    Append(*frame, *converter, sound);
  }
  // Files of floating-point samples can hold anything.
  for (float& sample : sound.samples) sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
  // `sound` is a reference into the state, so without the move the samples would be copied.
  return std::move(sound);
}

Sound DecodeSound(ByteView file) { return SoundDecoding(file).Finish(); }

Bytes EncodeWav(const Sound& sound) {
  constexpr int kSampleSize = 2;
  constexpr int kIntegerPcm = 1;
  constexpr int kFormatSize = 16;
  // What follows the size field, apart from the samples: 4 bytes of "WAVE", 8 + 16 of the format
  // chunk and 8 of the data chunk's header.
  constexpr int kHeaderSizeAfterRiff = 36;
  const std::size_t frameSize = kSampleSize * sound.channelCount;
  const std::size_t dataSize = kSampleSize * sound.samples.size();

  Bytes file;
  PutText(file, "RIFF");
  PutLittleEndian(file, kHeaderSizeAfterRiff + dataSize, 4);
  PutText(file, "WAVEfmt ");
  PutLittleEndian(file, kFormatSize, 4);
  PutLittleEndian(file, kIntegerPcm, 2);
  PutLittleEndian(file, sound.channelCount, 2);
  PutLittleEndian(file, sound.sampleRate, 4);
  PutLittleEndian(file, sound.sampleRate * frameSize, 4);
  PutLittleEndian(file, frameSize, 2);
  PutLittleEndian(file, 8 * kSampleSize, 2);
  PutText(file, "data");
  PutLittleEndian(file, dataSize, 4);
  for (const float sample : sound.samples) {
    // Full scale is 32767 both ways, so -1 gives -32767. Without the clamp, 1.5 would become 49151
    // and wrap to a negative sample.
    PutLittleEndian(file, std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), kSampleSize);
  }
  return file;
}

}  // namespace quorva
