#pragma once

#include <vector>

#include "platform/audio/sound_history.h"
#include "platform/audio/voice.h"
#include "platform/scene/scene.h"

namespace quorva {

class AudioListener;
class AudioSource;

/// Mixes the scene's enabled sources once a frame, on the main thread, in whole buffers of
/// `AudioOutput::kBufferLength` frames, and hands them to the `AudioOutput`. Without an output it mixes as many
/// buffers as the platform clock has covered, so that filters run and time passes as if someone listened.
class AudioSystem final : public SceneSystem {
 public:
  static AudioSystem& Get() { return Scene::Current().System<AudioSystem>(); }

  AudioSystem();

  std::vector<Ref<AudioSource>> sources;
  std::vector<Ref<AudioListener>> listeners;
  float volume = 1;
  bool paused = false;
  SoundHistory heard;  ///< What the listener heard last, after the volume.
  /// Adds sound that no source holds, a video's say, to each buffer after the sources and before the volume.
  Signal<const MixBlock&> mixing;

 private:
  void Step();
  std::size_t BuffersDue();
  void MixBuffer(std::span<float> samples);

  std::vector<float> samples_;
  std::vector<Ref<AudioSource>> mixing_;
  double unheard_ = 0;  ///< Frames that the clock has covered and no buffer has yet, while there is no output.
};

}  // namespace quorva
