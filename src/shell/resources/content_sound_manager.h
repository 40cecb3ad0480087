#pragma once

#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "core/util/dictionaries.h"
#include "shell/resources/game_audio.h"

namespace quorva::shell {

struct ContentSoundVOP {
  AssetRef<AudioMixer> audioMixer;
  core::StringAudioDictDictionary audioGroupDict;  ///< By group, then by name.

  QUORVA_DESCRIBE(ContentSoundVOP, void, Fields(audioMixer, audioGroupDict));
};

class ContentSoundVOPProperty final : public core::VOPDataProperty<ContentSoundVOP> {
  std::string addGroupName;

  QUORVA_DESCRIBE(ContentSoundVOPProperty, VOPDataProperty, Fields(addGroupName));
};

/// An entry of a list of music.
struct BgmData {
  std::string key;
  AssetRef<AudioClip> cilp;

  QUORVA_DESCRIBE(BgmData, void, Fields(key, cilp));
};

/// Plays the music and the sounds that a package brings under the tag "CONTENT_SOUND". A missing one is logged.
/// Each sound is an object of its own under the place asked for, or this object; a sound that does not loop
/// destroys itself at its end. The music hangs under `musicParent`, or a persistent root of its own, so that it
/// outlives the content. `Instance` is the first that woke; a later one destroys its own object.
class ContentSoundManager final : public core::QuorvaARVOPBehavior {
 public:
  static inline Ref<ContentSoundManager> Instance;

  /// What the music hangs under, so that it plays on when the content changes. Unless set, a root of its own.
  static inline Callback<Ref<Transform>()> musicParent;

  /// Fades the present music out, and then this one in.
  void PlayBGM(const std::string& name);
  void ClearBGM();

  /// With `playPos` the sound comes from there, and with `isChildSpawn` it follows it.
  Ref<Game_Audio> PlaySound(const std::string& group, const std::string& name, Ref<Transform> playPos = {},
                            bool isChildSpawn = false, bool looping = false);

 private:
  void Awake() override;
  void OnDestroy() override { EndCrossFade(); }
  void ContentMainVOPConvert(const std::string&, const std::string&,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  AssetRef<AudioClip> FindClip(const std::string& group, const std::string& name) const;
  Ref<AudioSource> MakeSource(std::string objectName, Ref<Transform> parent, const std::string& group,
                              AssetRef<AudioClip> clip) const;
  Task CrossFade();
  void EndCrossFade();

  ContentSoundVOP sounds_;
  Ref<AudioSource> currentBGMAudio;
  Ref<AudioSource> incoming_;  ///< Waits, silent, while the present music fades out.
  TaskHandle crossFade_;

  QUORVA_DESCRIBE(ContentSoundManager, core::QuorvaARVOPBehavior, Methods(PlayBGM, ClearBGM));
};

}  // namespace quorva::shell
