#include "simulator/recording_player.h"

#include <cstring>

#include "platform/base/error.h"
#include "platform/storage/files.h"

namespace quorva::simulator {
namespace {

constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(1) << 30;

Bytes ReadRecording(const std::filesystem::path& path) {
  try {
    return ReadFile(path, kMaxFileBytes);
  } catch (const FileError& failure) {
    if (failure.IsTooLarge()) Fail("{} is too large to be a recording", path.string());
    Fail("{} cannot be read: {}", path.string(), failure.Reason());
  }
}

// The clocks of the recording, its video and the player each round their frames' times a little.
constexpr double kSlack = 1e-3;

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
  video_ = std::make_unique<MediaDecoder>(MediaSource::FromMemory(std::move(file)),
                                          MediaDecoder::Options{.sound = false, .texels = true});
  if (!video_->WaitUntilOpen()) Fail("{} cannot be played: {}", path.string(), video_->Error());
  if (!video_->Info()->hasVideo) Fail("{} holds no video", path.string());
  picture_ = MakeAsset<Texture2D>(1, 1);
  TakePicture(0);
}

double RecordingPlayer::Duration() const { return SecondsBetween(frames_.front(), frames_.back()); }

const RecordedFrame& RecordingPlayer::Advance(double seconds) {
  std::size_t due = current_;
  while (due + 1 < frames_.size() && SecondsBetween(frames_.front(), frames_[due + 1]) <= seconds + kSlack) ++due;
  if (due == current_) return frames_[current_];
  TakePicture(due);
  current_ = due;
  StageNext();
  return frames_[current_];
}

/// Those that are passed over are dropped. On a failure the current frame stays.
void RecordingPlayer::TakePicture(std::size_t frame) {
  const double time = SecondsBetween(frames_.front(), frames_[frame]) + kSlack;
  std::optional<VideoFrame> picture = TakeDue(time);
  if (!picture && !video_->Error().empty()) Fail("The recording's video is damaged: {}", video_->Error());
  if (!picture) Fail("The recording's video has no picture for frame {} of {}", frame + 1, frames_.size());
  if (std::exchange(aheadStaged_, false) && ShowStaged(*picture)) return;
  // Pixels that nothing shows any more go back to the decoder for a later frame.
  video_->GiveBack(std::exchange(whole_, std::move(picture->texels)));
  wholeSize_ = {picture->width, picture->height};
  shownWhole_ = false;
  ShowPicture();
}

std::optional<VideoFrame> RecordingPlayer::TakeDue(double time) {
  // The decoder holds what comes after the picture taken ahead.
  if (ahead_ && !MediaDecoder::IsDue(*ahead_, time)) return std::nullopt;
  std::optional<VideoFrame> later = video_->TakeFrame(time, true);
  if (!later) return std::exchange(ahead_, std::nullopt);
  Unstage();
  if (ahead_) video_->GiveBack(std::move(ahead_->texels));
  ahead_.reset();
  return later;
}

bool RecordingPlayer::ShowStaged(VideoFrame& picture) {
  const Vec2i size = ShownSize();
  Bytes former;
  if (!picture_->ShowStaged(former)) return false;
  if (size == wholeSize_) {
    // The texture took the whole picture's texels over, and gives the one before back.
    video_->GiveBack(std::move(former));
    shownWhole_ = true;
  } else {
    video_->GiveBack(std::exchange(whole_, std::move(picture.texels)));
    part_ = std::move(former);
  }
  return true;
}

void RecordingPlayer::StageNext() {
  if (!ahead_) ahead_ = video_->TakeNext(true);
  if (!ahead_ || aheadStaged_ || Vec2i(ahead_->width, ahead_->height) != wholeSize_) return;
  const Vec2i size = ShownSize();
  if (size == wholeSize_) {
    aheadStaged_ = picture_->Stage(size.x, size.y, TextureFormat::RGBA32, ahead_->texels);
    return;
  }
  Cut(ahead_->texels, size, part_);
  aheadStaged_ = picture_->Stage(size.x, size.y, TextureFormat::RGBA32, part_);
}

void RecordingPlayer::Unstage() {
  if (!std::exchange(aheadStaged_, false)) return;
  if (ShownSize() == wholeSize_) {
    ahead_->texels = picture_->Unstage();
  } else {
    part_ = picture_->Unstage();
  }
}

void RecordingPlayer::ShowOn(float screenAspect) {
  const float aspect = static_cast<float>(wholeSize_.x) / static_cast<float>(wholeSize_.y);
  const Vec2 shown = screenAspect < aspect ? Vec2(screenAspect / aspect, 1) : Vec2(1, aspect / screenAspect);
  if (shown_ == shown) return;
  // The staged picture has the former shape; it is staged again in the new one.
  Unstage();
  shown_ = shown;
  ShowPicture();
  StageNext();
}

float RecordingPlayer::FieldOfViewOnScreen(float recorded) const {
  if (shown_.y == 1) return recorded;
  return 2 * std::atan(std::tan(recorded * 0.5f * kDegToRad) * shown_.y) * kRadToDeg;
}

Vec2i RecordingPlayer::ShownSize() const { return glm::max(Vec2i(glm::round(Vec2(wholeSize_) * shown_)), 1); }

void RecordingPlayer::Cut(ByteView whole, Vec2i size, Bytes& part) const {
  // The middle of the picture; its rows run from the bottom up, and the cut leaves its odd row at the bottom.
  const std::size_t wholeRow = std::size_t(wholeSize_.x) * sizeof(Pixel), row = std::size_t(size.x) * sizeof(Pixel);
  const Vec2i fromTop = (wholeSize_ - size) / 2;
  const int fromBottom = wholeSize_.y - size.y - fromTop.y;
  part.resize(row * size.y);
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(&part[y * row], &whole[(fromBottom + y) * wholeRow + fromTop.x * sizeof(Pixel)], row);
  }
}

void RecordingPlayer::ShowPicture() {
  const Vec2i size = ShownSize();
  if (size == wholeSize_) {
    if (std::exchange(shownWhole_, true)) return;
    picture_->SwapData(size.x, size.y, TextureFormat::RGBA32, whole_);
    video_->GiveBack(std::exchange(whole_, {}));  // The texture's former pixels.
    return;
  }
  Cut(shownWhole_ ? picture_->Data() : ByteView(whole_), size, part_);
  picture_->SwapData(size.x, size.y, TextureFormat::RGBA32, part_);
  if (std::exchange(shownWhole_, false)) whole_.swap(part_);  // The whole picture is back from the texture.
}

}  // namespace quorva::simulator
