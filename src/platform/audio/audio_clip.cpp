/*
 * Takes over a decoded sound and rejects it unless it is mono or stereo, with a positive rate and
 * a frame.
 */
#include "platform/audio/audio_clip.h"

namespace quorva {

AudioClip::AudioClip(Sound sound) : sound_(std::move(sound)) {
  if (sound_.channelCount < 1 || sound_.channelCount > 2) Fail("A clip cannot have {} channels", sound_.channelCount);
  if (sound_.sampleRate <= 0 || sound_.FrameCount() == 0) Fail("A clip needs a sample rate and at least one frame");
}

}  // namespace quorva
