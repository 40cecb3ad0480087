#include "platform/video/media_playback.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace quorva {
namespace {

/// How far the sound may drift from the clock before it is put back in step, in seconds.
constexpr double kSoundSlack = 0.1;

}  // namespace

void MediaPlayback::Open(MediaSource source) {
  Close();
  decoder_ = std::make_unique<MediaDecoder>(std::move(source), MediaDecoder::Options{.texels = true});
}

void MediaPlayback::Close() {
  DropAhead();
  decoder_.reset();
  info_.reset();
  error_.clear();
  playing_ = ranLastFrame_ = finished_ = false;
  time_ = soundTime_ = 0;
  texture_ = nullptr;
  frameIndex_ = -1;
}

void MediaPlayback::Play() {
  if (!decoder_) return;
  if (finished_) Seek(0);
  // The frame on show counts as played: the clock moves on in the next one.
  playing_ = ranLastFrame_ = true;
}

void MediaPlayback::Pause() { playing_ = ranLastFrame_ = false; }

void MediaPlayback::Seek(double seconds) {
  if (!decoder_) return;
  time_ = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
  if (info_) time_ = std::min(time_, info_->duration);
  soundTime_ = time_;
  finished_ = false;
  DropAhead();
  decoder_->Seek(time_);
}

std::vector<MediaPlayback::Notice> MediaPlayback::Advance(double seconds, bool wait) {
  std::vector<Notice> notices;
  if (!decoder_ || !error_.empty()) return notices;
  TakeOpening(wait, notices);
  if (!info_) return notices;
  RunClock(seconds, notices);
  ShowDueFrame(wait, notices);
  if (error_.empty() && !decoder_->Error().empty()) {
    error_ = decoder_->Error();
    notices.push_back(Notice::Error);
  }
  return notices;
}

void MediaPlayback::TakeOpening(bool wait, std::vector<Notice>& notices) {
  if (info_) return;
  if (wait) decoder_->WaitUntilOpen();
  if (!decoder_->Error().empty()) {
    error_ = decoder_->Error();
    notices.push_back(Notice::Error);
    return;
  }
  info_ = decoder_->Info();
  if (info_) notices.push_back(Notice::Opened);
}

void MediaPlayback::RunClock(double seconds, std::vector<Notice>& notices) {
  // Until the first frame is on show, the clock waits for it.
  if (playing_ && ranLastFrame_ && texture_) time_ += seconds;
  ranLastFrame_ = playing_;
  const double length = info_->duration;
  if (!playing_ || length <= 0 || time_ < length) return;

  notices.push_back(Notice::LoopPoint);
  if (looping) {
    Seek(std::fmod(time_, length));
    return;
  }
  time_ = length;
  playing_ = ranLastFrame_ = false;
  finished_ = true;
  notices.push_back(Notice::Finished);
}

void MediaPlayback::ShowDueFrame(bool wait, std::vector<Notice>& notices) {
  std::optional<VideoFrame> frame = TakeDueFrame(wait);
  if (frame) Show(*frame, notices);
  TakeAhead(wait);
}

std::optional<VideoFrame> MediaPlayback::TakeDueFrame(bool wait) {
  // Whatever the decoder holds comes after the frame taken ahead.
  if (ahead_ && !MediaDecoder::IsDue(*ahead_, time_)) return std::nullopt;
  std::optional<VideoFrame> later = decoder_->TakeFrame(time_, wait);
  if (later) DropAhead();
  return later ? std::move(later) : std::exchange(ahead_, std::nullopt);
}

void MediaPlayback::Show(VideoFrame& frame, std::vector<Notice>& notices) {
  const bool first = !texture_;
  if (first) texture_ = MakeAsset<Texture2D>(frame.width, frame.height);
  if (first || texture_->Width() != frame.width || texture_->Height() != frame.height) {
    notices.push_back(Notice::ResolutionChanged);
  }
  // The texture takes the decoded texels over, and its former ones, of the same size, go back for a later frame.
  if (!std::exchange(aheadStaged_, false)) {
    texture_->SwapData(frame.width, frame.height, TextureFormat::RGBA32, frame.texels);
  } else if (!texture_->ShowStaged(frame.texels)) {
    return;  // A change of the texture by someone else dropped the picture.
  }
  decoder_->GiveBack(std::move(frame.texels));
  frameIndex_ = frame.index;
  if (first) notices.push_back(Notice::FirstFrame);
}

void MediaPlayback::TakeAhead(bool wait) {
  // The first frame makes the texture; one that has been drawn can take the next on the worker.
  if (ahead_ || !texture_) return;
  ahead_ = decoder_->TakeNext(wait);
  aheadStaged_ = ahead_ && texture_->Stage(ahead_->width, ahead_->height, TextureFormat::RGBA32, ahead_->texels);
}

void MediaPlayback::DropAhead() {
  if (!ahead_) return;
  if (std::exchange(aheadStaged_, false)) ahead_->texels = texture_->Unstage();
  if (decoder_) decoder_->GiveBack(std::move(ahead_->texels));
  ahead_.reset();
}

void MediaPlayback::Mix(const MixBlock& block, float gain, bool wait) {
  if (!IsPlaying() || !info_->hasSound) return;
  if (std::abs(soundTime_ - time_) > kSoundSlack) soundTime_ = time_;
  sound_.resize(block.samples.size());
  decoder_->ReadSound(soundTime_, sound_, wait);
  soundTime_ += block.seconds;
  if (gain <= 0) return;
  for (std::size_t i = 0; i < sound_.size(); ++i) block.samples[i] += sound_[i] * gain;
}

}  // namespace quorva
