/*
 * Plays a volumetric player's decoded sound through an audio source on the same object. Awake
 * finds the player, listens for its opens and installs the filter; Update then keeps the source
 * supplied with a clip and playing. MakeClip also sizes realAudio, the block into which the filter
 * copies decoded samples, so the filter gives silence until a clip has been made.
 */
#include "content/volumetric/player/quorva4d_player_audio.h"

#include <algorithm>

#include "content/volumetric/player/quorva4d_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"

namespace quorva::volumetric {

void Quorva4D_PlayerAudio::Awake() {
  if (!volumetricPlayer) volumetricPlayer = GetComponent<Quorva4D_Player>();
  // The field is emptied first so that SetVolumetricPlayer takes the found player as new and only
  // connects to it.
  const Ref<Quorva4D_Player> player = volumetricPlayer;
  volumetricPlayer = nullptr;
  SetVolumetricPlayer(player);
  if (volumetricPlayer) volumetricPlayer->audioObject = Ref<Quorva4D_PlayerAudio>(this);
  audioSource = GetComponent<AudioSource>();
  if (audioSource) audioSource->filter = {this, &Quorva4D_PlayerAudio::OnAudioFilterRead};
}

void Quorva4D_PlayerAudio::OnDestroy() { SetVolumetricPlayer(nullptr); }

void Quorva4D_PlayerAudio::SetVolumetricPlayer(Ref<Quorva4D_Player> player) {
  // Disconnecting first means that setting the same player again leaves one connection, not two. A
  // null player only detaches, which is how OnDestroy uses it.
  if (volumetricPlayer)
    volumetricPlayer->OnOpenNotify.Disconnect(this, &Quorva4D_PlayerAudio::VolumetricPlayer_OnOpenNotify);
  if (player) player->OnOpenNotify.Connect(this, &Quorva4D_PlayerAudio::VolumetricPlayer_OnOpenNotify);
  volumetricPlayer = player;
}

bool Quorva4D_PlayerAudio::IsPlaying() const {
  return volumetricPlayer && volumetricPlayer->EngineAudioMode() &&
         volumetricPlayer->GetCurrentState() == static_cast<int>(PlaybackState::Playing);
}

void Quorva4D_PlayerAudio::VolumetricPlayer_OnOpenNotify(Ref<Quorva4D_Player> sender, const std::string& /*url*/) {
  if (!sender) return;
  // These cases are only logged. A capture without audio gets the first warning alone, whatever
  // the audio mode.
  if (!sender->GetFileInfo().hasAudio || sender->Settings.audioDisabled) {
    LogWarning("{}: Capture opened doesn't have audio or audio is disabled", TAG);
  } else if (!sender->EngineAudioMode()) {
    LogWarning("{}: the capture was opened while engine-audio mode is off", TAG);
  }
}

void Quorva4D_PlayerAudio::Update() {
  if (!volumetricPlayer || !volumetricPlayer->EngineAudioMode()) return;
  if (!audioSource) {
    LogWarning("{}: no audio source was found; a default one is added", TAG);
    audioSource = Owner()->AddComponent<AudioSource>();
    audioSource->filter = {this, &Quorva4D_PlayerAudio::OnAudioFilterRead};
  }
  if (!audioSource->Clip()) MakeClip();
  // MakeClip leaves the source without a clip while the plugin reports no usable buffer size; the
  // next Update tries again.
  if (!audioSource->Clip()) return;
  if (!audioSource->Enabled()) audioSource->SetEnabled(true);
  if (!audioSource->IsPlaying()) audioSource->Play();
}

void Quorva4D_PlayerAudio::MakeClip() {
  std::uint32_t size = 0;
  const std::shared_ptr<Player>& plugin = volumetricPlayer->PluginInterop();
  if (!plugin || !plugin->AudioBufferSize(size) || size < 2) return;
  if (levelsAudioBuffer.size() != size) {
    levelsAudioBuffer.assign(size, 1.0f);
    realAudio.assign(size, 0.0f);
  }
  Sound sound{.sampleRate = AudioSampleRate, .channelCount = 2, .samples = levelsAudioBuffer};
  // Rounds down to whole stereo frames: a size of 1025 gives 1024 samples, or 512 frames.
  // realAudio keeps the full reported size.
  sound.samples.resize(size / 2 * 2);
  AssetRef<AudioClip> clip = MakeAsset<AudioClip>(std::move(sound));
  clip->SetName("Streaming");
  audioSource->SetClip(clip);
  audioSource->loop = true;
}

void Quorva4D_PlayerAudio::OnAudioFilterRead(std::span<float> data, int /*channels*/) {
  // The incoming block carries the clip's constant samples, so each early exit has to zero it, or
  // that constant level would be heard.
  if (!IsPlaying() || realAudio.empty()) {
    std::ranges::fill(data, 0.0f);
    return;
  }
  // A decoded block is used whole or not at all: with 2048 samples in realAudio and a block of
  // 1024, nothing is taken from the plugin.
  if (data.size() < realAudio.size()) {
    LogWarning("{}: the audio block of {} samples is shorter than the player's {}", TAG, data.size(), realAudio.size());
    std::ranges::fill(data, 0.0f);
    return;
  }
  const std::shared_ptr<Player>& plugin = volumetricPlayer->PluginInterop();
  if (!plugin || !plugin->CopyAudioBuffer(static_cast<std::uint32_t>(realAudio.size()), realAudio.data())) {
    std::ranges::fill(data, 0.0f);
    return;
  }
  // With a block of 2048 and 1024 decoded samples, the first 1024 are multiplied and the other
  // 1024 silenced.
  const std::size_t shared = std::min(data.size(), realAudio.size());
  for (std::size_t i = 0; i < shared; ++i) data[i] *= realAudio[i];
  // Beyond the decoded block the clip would play on at full scale.
  std::fill(data.begin() + static_cast<std::ptrdiff_t>(shared), data.end(), 0.0f);
}

}  // namespace quorva::volumetric
