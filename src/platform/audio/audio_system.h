#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace quorva {

class AudioListener;
class AudioSource;

/// Mixes the scene's enabled sources once a frame, on the main thread, and hands the result to the `AudioOutput`.
class AudioSystem final : public SceneSystem {
 public:
  static AudioSystem& Get() { return Scene::Current().System<AudioSystem>(); }

  AudioSystem();

  std::vector<Ref<AudioSource>> sources;
  std::vector<Ref<AudioListener>> listeners;
  float volume = 1;
  bool paused = false;

 private:
  void Step();

  std::vector<float> samples_;
};

}  // namespace quorva
