#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/image.h"
#include "platform/volumetric/volumetric_format.h"

namespace quorva::volumetric {

struct WriterFormat {
  int textureWidth = 1024;  ///< Both sides even.
  int textureHeight = 1024;
  int frameRate = 30;
  int bitRate = 8'000'000;  ///< Of the texture track.
  int sampleRate = 48000;   ///< Of the stereo sound.
};

/// Writes one volumetric file (see volumetric_format.h): textures and sound through the platform's MP4 writer, the
/// meshes into our box, which `Finish` appends. The first frame starts on a key frame of both tracks.
/// Its caller owns it; one destroyed before `Finish` removes its unfinished file.
class Writer final {
 public:
  /// Throws when the file cannot be made or the format is unusable.
  Writer(std::filesystem::path path, const WriterFormat& format);
  ~Writer();

  /// Frames come in order, `time` from the capture's start; `frameId` counts the capture's frames. The texture goes to
  /// the video's encoder as it is: move it in where the caller is done with it, and nothing is copied.
  void AddFrame(const FrameMesh& mesh, Image texture, std::uint32_t frameId, std::chrono::nanoseconds time);
  /// Interleaved stereo at the format's rate, following the earlier samples.
  void AddSound(std::vector<float> samples, std::chrono::nanoseconds time);
  /// Completes the file; `duration` runs from the first frame's time to the end of the last frame.
  void Finish(std::chrono::nanoseconds duration);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorva::volumetric

namespace quorva::volumetric {

/// Writes a capture as an HLS stream: files of about `segmentSeconds` each, named "<stem>_<n>.mp4", each starting on a
/// key frame, and the playlist "<stem>.m3u8" that lists them, all in one folder.
/// Its caller owns it; one destroyed before `Finish` leaves the segments that it ended, removes the one it was
/// writing, and writes no playlist.
class StreamWriter final {
 public:
  StreamWriter(std::filesystem::path folder, std::string stem, const WriterFormat& format, double segmentSeconds = 2);
  ~StreamWriter();

  void AddFrame(const FrameMesh& mesh, Image texture, std::uint32_t frameId, std::chrono::nanoseconds time);
  /// Samples are cut at the segments' boundaries.
  void AddSound(std::vector<float> samples, std::chrono::nanoseconds time);
  /// Returns the playlist's path.
  std::filesystem::path Finish(std::chrono::nanoseconds duration);

 private:
  void EndSegment(std::chrono::nanoseconds end);

  std::filesystem::path folder_;
  std::string stem_;
  WriterFormat format_;
  std::chrono::nanoseconds segmentLength_;
  std::unique_ptr<Writer> writer_;
  std::chrono::nanoseconds segmentStart_{0};
  std::vector<std::pair<std::string, double>> segments_;
  std::vector<float> pendingSound_;  ///< Sound that belongs after the current segment.
  std::chrono::nanoseconds pendingSoundTime_{0};
};

}  // namespace quorva::volumetric
