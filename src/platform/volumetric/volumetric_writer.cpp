/*
 * Writes captured frames and sound either into one MP4 file with a mesh box at its end, or into a
 * row of such files with a playlist. The stream writer drives one file writer at a time: a frame
 * that comes late enough ends the current file and opens the next. Times arrive on the capture's
 * clock; the media tracks are shifted to start at zero, while the mesh index keeps the original
 * times. A frame must come before any sound of a stream, and finishing comes last.
 */
#include "platform/volumetric/volumetric_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "platform/base/error.h"
#include "platform/media/mp4_writer.h"
#include "platform/volumetric/volumetric_stream.h"

namespace quorva::volumetric {
namespace {

// Converts to the 100 ns units of the mesh index, dropping the remainder: 33,333,333 ns becomes
// 333,333.
std::uint64_t Ticks(std::chrono::nanoseconds time) { return static_cast<std::uint64_t>(time.count() / 100); }

}  // namespace

struct Writer::State {
  State(std::filesystem::path file, const WriterFormat& writerFormat)
      : path(std::move(file)),
        format(writerFormat),
        video(path,
              {.width = format.textureWidth,
               .height = format.textureHeight,
               .frameRate = format.frameRate,
               .sampleRate = format.sampleRate,
               .channelCount = 2,
               .bitRate = format.bitRate,
               .keyFrameInterval = 1},
              Mp4Writer::WhenBehind::Wait) {}

  // The path and the format must stay declared before the video, whose initialiser reads both;
  // members are initialised in the order of declaration.
  std::filesystem::path path;
  WriterFormat format;
  Mp4Writer video;
  BoxBuilder box;
  // Negative until the first frame sets it.
  std::chrono::nanoseconds firstTime{-1};
};

Writer::Writer(std::filesystem::path path, const WriterFormat& format) {
  // Checked before the state is made, because making it already sets up the MP4 writer on the
  // path.
  if (format.textureWidth > static_cast<int>(kMaxTextureSide) ||
      format.textureHeight > static_cast<int>(kMaxTextureSide)) {
    Fail("A volumetric texture cannot be {} x {}", format.textureWidth, format.textureHeight);
  }
  state_ = std::make_unique<State>(std::move(path), format);
}

Writer::~Writer() = default;

void Writer::AddFrame(const FrameMesh& mesh, Image texture, std::uint32_t frameId, std::chrono::nanoseconds time) {
  // The limits are tested before either track is touched, so a refused frame leaves pictures and
  // meshes in step.
  if (mesh.positions.size() > kMaxVertices || mesh.indices.size() > kMaxIndices) {
    Fail("A frame of {} vertices and {} indices is too large", mesh.positions.size(), mesh.indices.size());
  }
  // In a file whose first frame is at 2 s, a frame at 2.1 s gets picture time 0.1 s but index time
  // 21,000,000.
  if (state_->firstTime.count() < 0) state_->firstTime = time;
  // The picture track starts at zero in every file, the index keeps the capture's own time.
  state_->video.CommitFrame(std::move(texture), time - state_->firstTime);
  state_->box.Add(mesh, frameId, Ticks(time));
}

void Writer::AddSound(std::vector<float> samples, std::chrono::nanoseconds time) {
  // Sound that comes before any frame is placed at zero and does not set the file's start.
  const std::chrono::nanoseconds start = state_->firstTime.count() < 0 ? time : state_->firstTime;
  state_->video.CommitSamples(std::move(samples), time - start);
}

void Writer::Finish(std::chrono::nanoseconds duration) {
  if (state_->box.FrameCount() == 0) Fail("A volumetric file needs a frame");
  // The MP4 part has to be complete before the box is added, since the box goes after the last
  // byte of the file.
  state_->video.Finish();
  const Bytes box = state_->box.Finish(Ticks(duration), state_->format.frameRate, state_->format.textureWidth,
                                       state_->format.textureHeight);
  // Append mode keeps what the MP4 writer wrote; a plain output stream would empty the file.
  std::ofstream file(state_->path, std::ios::binary | std::ios::app);
  file.write(reinterpret_cast<const char*>(box.data()), static_cast<std::streamsize>(box.size()));
  // Closing flushes the buffer, so the test that follows also catches a write that fails only
  // then.
  file.close();
  if (!file) Fail("The meshes could not be written to {}", state_->path.string());
}

}  // namespace quorva::volumetric

namespace quorva::volumetric {

StreamWriter::StreamWriter(std::filesystem::path folder, std::string stem, const WriterFormat& format,
                           double segmentSeconds)
    : folder_(std::move(folder)),
      stem_(std::move(stem)),
      format_(format),
      segmentLength_(std::chrono::nanoseconds(static_cast<std::int64_t>(segmentSeconds * 1e9))) {
  if (segmentLength_.count() <= 0) Fail("A segment must last a while");
  std::filesystem::create_directories(folder_);
}

StreamWriter::~StreamWriter() = default;

void StreamWriter::AddFrame(const FrameMesh& mesh, Image texture, std::uint32_t frameId,
                            std::chrono::nanoseconds time) {
  // The segment lasts until this frame's time, not its nominal end. With a length of 2 s and
  // frames at 0, 1.5 and 2.5 s, the third frame ends a segment of 2.5 s.
  if (writer_ && time - segmentStart_ >= segmentLength_) EndSegment(time);
  if (!writer_) {
    segmentStart_ = time;
    const std::string name = fmt::format("{}_{}.mp4", stem_, segments_.size());
    writer_ = std::make_unique<Writer>(folder_ / name, format_);
    // The zero holds the place until EndSegment knows the real duration. The name was numbered by
    // the count before this entry, so the first file ends in "_0.mp4".
    segments_.emplace_back(name, 0);
  }
  writer_->AddFrame(mesh, std::move(texture), frameId, time);
  // Held sound goes in after the frame, because the frame sets the zero point from which the new
  // file's sound is timed.
  if (!pendingSound_.empty()) {
    writer_->AddSound(std::move(pendingSound_), pendingSoundTime_);
    pendingSound_.clear();
  }
}

void StreamWriter::AddSound(std::vector<float> samples, std::chrono::nanoseconds time) {
  if (!writer_) Fail("Sound comes after the first frame");
  // What runs past the segment's end waits for the next one.
  const std::chrono::nanoseconds end = segmentStart_ + segmentLength_;
  const auto framesLeft = (end - time).count() * format_.sampleRate / 1'000'000'000;
  // Counts whole stereo pairs, then doubles them. At 48,000 Hz a block that starts 0.1 s before
  // the end keeps 4,800 pairs, or 9,600 values; one that starts after the end keeps none.
  const std::size_t keep = std::clamp<std::int64_t>(framesLeft, 0, static_cast<std::int64_t>(samples.size() / 2)) * 2;
  if (keep < samples.size()) {
    pendingSound_.insert(pendingSound_.end(), samples.begin() + static_cast<std::ptrdiff_t>(keep), samples.end());
    // The sizes are equal only if nothing was held before, so the first remainder sets the time
    // and later ones just follow it.
    if (pendingSound_.size() == samples.size() - keep) pendingSoundTime_ = end;
    samples.resize(keep);
  }
  if (!samples.empty()) writer_->AddSound(std::move(samples), time);
}

void StreamWriter::EndSegment(std::chrono::nanoseconds end) {
  writer_->Finish(end - segmentStart_);
  segments_.back().second = std::chrono::duration<double>(end - segmentStart_).count();
  // Having no writer is the sign for AddFrame to open the next segment.
  writer_.reset();
}

std::filesystem::path StreamWriter::Finish(std::chrono::nanoseconds duration) {
  if (!writer_) Fail("A stream needs a frame");
  // The value is taken as a point on the capture's clock: if the last segment began at 4 s, a
  // duration of 5 s makes it 1 s long. This also fills in the last entry, which the playlist
  // needs.
  EndSegment(duration);
  const std::filesystem::path playlist = folder_ / (stem_ + ".m3u8");
  std::ofstream file(playlist, std::ios::binary);
  file << WritePlaylist(segments_);
  file.close();
  if (!file) Fail("The playlist {} could not be written", playlist.string());
  return playlist;
}

}  // namespace quorva::volumetric
