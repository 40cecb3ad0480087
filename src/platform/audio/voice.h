#pragma once

#include <optional>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/math/vector.h"

namespace quorva {

/// One buffer of output, as the mixer hands it to each source.
struct MixBlock {
  double seconds = 0;
  std::span<float> samples;  ///< Stereo, to be added to.
};

/// One playback of one clip.
class Voice final {
 public:
  explicit Voice(AssetRef<AudioClip> clip) : clip_(std::move(clip)) {}

  /// In seconds, from 0 to the clip's length.
  double Position() const { return position_; }
  void Seek(double seconds);

  /// Adds the next stretch of the clip to the block, with a gain for the left and the right. False at the clip's end.
  bool Mix(const MixBlock& block, Vec2 gain, bool loop);

 private:
  void AddTo(std::span<float> samples, Vec2 gain, bool loop) const;

  AssetRef<AudioClip> clip_;
  double position_ = 0;
  std::optional<Vec2> lastGain_;
};

}  // namespace quorva
