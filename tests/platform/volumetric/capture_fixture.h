/*
 * Makes small captures with known content for the volumetric tests, so that an expected mesh,
 * colour, time or sound can be worked out from the frame number alone. Mesh, Color, TimeOf and
 * Tone describe one frame, AddFrames feeds them in order to either kind of writer, and WriteFile
 * and WriteStream finish a file or a segmented stream from them.
 */
#pragma once

#include <chrono>
#include <cmath>
#include <filesystem>

#include "platform/media/image.h"
#include "platform/volumetric/volumetric_writer.h"

namespace quorva::test {

/// Small captures whose every frame can be told apart: frame n is moved n * 10 mm along x (frame 3 repeats frame 2),
/// grows from one quad to two at frame 6, and its texture is a colour of its own.
struct TestCapture {
  static constexpr int kSide = 64;
  static constexpr int kFrameRate = 30;

  static int MovedFrame(int frame) { return frame == 3 ? 2 : frame; }

  static volumetric::FrameMesh Mesh(int frame) {
    volumetric::FrameMesh mesh;
    const int quads = frame < 6 ? 1 : 2;
    const float shift = 10.0f * MovedFrame(frame);
    for (int quad = 0; quad < quads; ++quad) {
      // Taken before the corners are added, so that the second quad's indices start at 4 and not
      // at 0.
      const auto first = static_cast<std::uint32_t>(mesh.positions.size());
      const float x = shift + 100.0f * quad;
      mesh.positions.insert(mesh.positions.end(), {{x, 0, 0}, {x, 100, 0}, {x + 100, 100, 0}, {x + 100, 0, 0}});
      mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
      mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
  }

  // Stays within a byte: red runs from 20 to 229 and green from 230 down to 43. The colours come
  // round after 12 frames, so frame 12 looks like frame 0.
  static Pixel Color(int frame) {
    return {static_cast<std::uint8_t>(20 + 19 * (frame % 12)), static_cast<std::uint8_t>(230 - 17 * (frame % 12)),
            static_cast<std::uint8_t>(frame % 2 ? 40 : 160), 255};
  }

  static std::chrono::nanoseconds TimeOf(int frame) {
    // Multiplied before dividing, in 64 bits, so rounding does not add up: frame 1 is 33'333'333
    // ns and frame 3 exactly 100'000'000.
    return std::chrono::nanoseconds(static_cast<std::int64_t>(frame) * 1'000'000'000 / kFrameRate);
  }

  /// A quiet 440 Hz tone, one frame's worth.
  static std::vector<float> Tone(int frame) {
    constexpr int kSamples = 48000 / kFrameRate;
    std::vector<float> samples(kSamples * 2);
    for (int i = 0; i < kSamples; ++i) {
      // Time runs on from the frames before, 1600 samples each, so the wave has no jump between
      // frames.
      const double t = (frame * kSamples + i) / 48000.0;
      samples[2 * i] = samples[2 * i + 1] = static_cast<float>(0.5 * std::sin(2 * M_PI * 440 * t));
    }
    return samples;
  }

  static volumetric::WriterFormat Format() {
    return {.textureWidth = kSide, .textureHeight = kSide, .frameRate = kFrameRate, .bitRate = 400'000};
  }

  template <class Writer>
  static void AddFrames(Writer& writer, int from, int to, bool sound) {
    for (int frame = from; frame < to; ++frame) {
      writer.AddFrame(Mesh(frame), Image(kSide, kSide, Color(frame)), frame, TimeOf(frame));
      if (sound) writer.AddSound(Tone(frame), TimeOf(frame));
    }
  }

  static std::filesystem::path WriteFile(const std::filesystem::path& path, int frames, bool sound = true) {
    volumetric::Writer writer(path, Format());
    AddFrames(writer, 0, frames, sound);
    // The end time is that of the frame after the last.
    writer.Finish(TimeOf(frames));
    return path;
  }

  /// Segments of `segmentSeconds`; returns the playlist.
  static std::filesystem::path WriteStream(const std::filesystem::path& folder, int frames, double segmentSeconds) {
    volumetric::StreamWriter writer(folder, "take", Format(), segmentSeconds);
    AddFrames(writer, 0, frames, true);
    return writer.Finish(TimeOf(frames));
  }
};

}  // namespace quorva::test
