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
  if (video_->Width() <= 0 || video_->Width() > Image::kMaxSide || video_->Height() <= 0 ||
      video_->Height() > Image::kMaxSide) {
    Fail("A recording's pictures cannot be {} x {}", video_->Width(), video_->Height());
  }
  picture_ = MakeAsset<Texture2D>(1, 1);
  if (!video_->NextFrame()) Fail("The recording's video has no picture");
  ShowPicture();
}

double RecordingPlayer::Duration() const { return SecondsBetween(frames_.front(), frames_.back()); }

const RecordedFrame& RecordingPlayer::Advance(double seconds) {
  // The clocks of the recording and of the player each round their frames' times a little.
  constexpr double kSlack = 1e-3;
  std::size_t due = current_;
  while (due + 1 < frames_.size() && SecondsBetween(frames_.front(), frames_[due + 1]) <= seconds + kSlack) ++due;
  if (due == current_) return frames_[current_];
  // Pictures that are passed over need decoding all the same, but not converting. On a failure the frame stays.
  for (std::size_t decoded = current_; decoded < due; ++decoded) {
    if (!video_->NextFrame()) Fail("The recording's video ends at frame {} of {}", decoded + 1, frames_.size());
  }
  current_ = due;
  ShowPicture();
  return frames_[current_];
}

void RecordingPlayer::ShowOn(float screenAspect) {
  const float aspect = static_cast<float>(video_->Width()) / static_cast<float>(video_->Height());
  const Vec2 shown = screenAspect < aspect ? Vec2(screenAspect / aspect, 1) : Vec2(1, aspect / screenAspect);
  if (std::exchange(shown_, shown) != shown) ShowPicture();
}

float RecordingPlayer::FieldOfViewOnScreen(float recorded) const {
  if (shown_.y == 1) return recorded;
  return 2 * std::atan(std::tan(recorded * 0.5f * kDegToRad) * shown_.y) * kRadToDeg;
}

void RecordingPlayer::ShowPicture() {
  Image whole = video_->FrameImage();
  const Vec2i size = glm::max(Vec2i(glm::round(Vec2(whole.Width(), whole.Height()) * shown_)), 1);
  if (size == Vec2i(whole.Width(), whole.Height())) return picture_->SetImage(whole);
  Image part(size.x, size.y);
  const Vec2i from = (Vec2i(whole.Width(), whole.Height()) - size) / 2;
  for (int y = 0; y < size.y; ++y)
    std::ranges::copy(whole.Row(from.y + y).subspan(from.x, size.x), part.Row(y).begin());
  picture_->SetImage(part);
}

}  // namespace quorva::simulator
