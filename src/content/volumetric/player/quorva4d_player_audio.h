#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace quorva {
class AudioSource;
}  // namespace quorva

namespace quorva::volumetric {

class Quorva4D_Player;

/// Plays a volumetric player's sound in engine-audio mode through its object's audio source: the source loops a clip
/// of full-scale samples, and its filter multiplies each block by the samples that the player has decoded, so the
/// block becomes the capture's sound at the source's volume and place.
/// The clip is its own, made for each open, and the source holds it while it plays.
class Quorva4D_PlayerAudio final : public Behaviour {
 public:
  static constexpr const char* TAG = "VolumetricAudio";
  static constexpr int AudioSampleRate = 48000;

  /// Moves the open hearer from the player before, if any, to this one.
  void SetVolumetricPlayer(Ref<Quorva4D_Player> player);
  /// A player in engine-audio mode that is playing.
  bool IsPlaying() const;

  Ref<Quorva4D_Player> volumetricPlayer;
  Ref<AudioSource> audioSource;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void VolumetricPlayer_OnOpenNotify(Ref<Quorva4D_Player> sender, const std::string& url);
  void OnAudioFilterRead(std::span<float> data, int channels);
  void MakeClip();

  std::vector<float> levelsAudioBuffer;
  std::vector<float> realAudio;

  QUORVA_DESCRIBE(Quorva4D_PlayerAudio, Behaviour, Fields(volumetricPlayer, audioSource));
};

}  // namespace quorva::volumetric
