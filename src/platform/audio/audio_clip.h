#pragma once

#include "platform/assets/asset.h"
#include "platform/media/sound.h"

namespace quorva {

/// A sound that sources can play. WAV, Ogg, MP3, FLAC, AIFF and M4A files load as one, decoded whole.
class AudioClip final : public Asset {
 public:
  /// Throws unless the sound is mono or stereo and has a frame.
  explicit AudioClip(Sound sound);

  /// In seconds.
  float Length() const { return static_cast<float>(sound_.Duration()); }
  const Sound& Data() const { return sound_; }

 private:
  Sound sound_;
};

}  // namespace quorva
