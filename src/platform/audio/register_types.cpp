/*
 * Makes the audio types known to reflection and ties six sound file extensions to one decoder, so
 * that a file can be had as a bare `Sound` or as an `AudioClip` made from it.
 */
#include "platform/audio/register_types.h"

#include "platform/assets/asset_source.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/type_builder.h"

namespace quorva {

void RegisterAudioTypes() {
  Register<AudioListener, AudioMixer, AudioSource>();
  const auto decode = [](const AssetFile& file) { return DecodeSound(file.bytes); };
  for (const char* extension : {".wav", ".ogg", ".mp3", ".flac", ".aiff", ".m4a"}) {
    RegisterAssetDecoder<Sound>(extension, decode);
    RegisterAssetLoader(extension,
                        [decode](const AssetFile& file) { return MakeAsset<AudioClip>(file.Decoded<Sound>(decode)); });
  }
}

}  // namespace quorva
