#include "platform/audio/register_types.h"

#include "platform/assets/asset_source.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/type_builder.h"

namespace quorva {

void RegisterAudioTypes() {
  Register<AudioListener, AudioMixer, AudioSource>();
  for (const char* extension : {".wav", ".ogg", ".mp3", ".flac", ".aiff", ".m4a"}) {
    RegisterAssetLoader(extension, [](const AssetFile& file) { return MakeAsset<AudioClip>(DecodeSound(file.bytes)); });
  }
}

}  // namespace quorva
