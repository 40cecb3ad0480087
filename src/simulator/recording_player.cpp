#include "simulator/recording_player.h"

#include "platform/base/error.h"
#include "platform/storage/files.h"

namespace quorva::simulator {
namespace {

constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(1) << 30;

Bytes ReadRecording(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) Fail("{} cannot be read: {}", path.string(), error.message());
  if (size > kMaxFileBytes) Fail("{} is too large to be a recording", path.string());
  return ReadFile(path);
}

double SecondsBetween(const RecordedFrame& from, const RecordedFrame& to) {
  return static_cast<double>(to.timestamp - from.timestamp) * 1e-9;
}

}  // namespace

RecordingPlayer::RecordingPlayer(const std::filesystem::path& path) {
  Bytes file = ReadRecording(path);
  const std::optional<ByteView> box = FindMp4Box(file, kRecordingBox);
  if (!box) Fail("{} holds no recorded session", path.string());
  frames_ = DecodeFrames(*box);
  if (frames_.empty()) Fail("{} holds no frames", path.string());
  video_ = std::make_unique<VideoReader>(std::move(file));
  picture_ = MakeAsset<Texture2D>(video_->Width(), video_->Height());
  DecodeNext();
}

double RecordingPlayer::Duration() const { return SecondsBetween(frames_.front(), frames_.back()); }

const RecordedFrame& RecordingPlayer::Advance(double seconds) {
  // The clocks of the recording and of the player each round their frames' times a little.
  constexpr double kSlack = 1e-3;
  std::size_t due = current_;
  while (due + 1 < frames_.size() && SecondsBetween(frames_.front(), frames_[due + 1]) <= seconds + kSlack) ++due;
  if (due == current_) return frames_[current_];
  while (current_ < due) {
    ++current_;
    // Pictures that are passed over need decoding all the same, but not converting.
    if (!video_->NextFrame()) Fail("The recording's video ends at frame {} of {}", current_, frames_.size());
  }
  picture_->SetImage(video_->FrameImage());
  return frames_[current_];
}

void RecordingPlayer::DecodeNext() {
  if (!video_->NextFrame()) Fail("The recording's video has no picture");
  picture_->SetImage(video_->FrameImage());
}

}  // namespace quorva::simulator
