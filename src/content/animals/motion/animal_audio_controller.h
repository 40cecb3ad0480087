#pragma once

#include <map>
#include <string>

#include "content/animals/settings/animation_setting_data.h"
#include "platform/audio/audio_source.h"

namespace quorva::animals {

/// The animal's sounds, as the motion data files them; implemented by a component beside the animal's model.
class IAnimalAudioController {
 public:
  virtual ~IAnimalAudioController() = default;

  /// Files the clip's sound, if it has one, under its animation key. The first for a key stays.
  virtual void Add_AudioClip(const std::string& motionName, const AnimationInfo& info) = 0;

  /// A key without a sound only stops the present one.
  virtual void Start_Sound(const std::string& animKey) = 0;
  virtual void Stop_CurrentSound(float fadeOutTime) = 0;
};

/// Plays one sound for each clip, from the model's audio source, which is added if need be.
/// An audio source that it adds stays on its object.
class AnimalAudioController final : public Behaviour, public IAnimalAudioController {
 public:
  void Add_AudioClip(const std::string& motionName, const AnimationInfo& info) override;
  void Start_Sound(const std::string& animKey) override;
  void Stop_CurrentSound(float fadeOutTime) override;
  void SetPause(bool isPause);

 private:
  void Awake() override;

  Ref<AudioSource> audioSource;
  std::map<std::string, AssetRef<AudioClip>> addedClipsByAnimKey;
  TaskHandle fadeOut_;

  QUORVA_DESCRIBE(AnimalAudioController, Behaviour);
};

}  // namespace quorva::animals
