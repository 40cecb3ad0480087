/*
 * Gives the string-keyed maps of authored records shared names. They are aliases, not new types:
 * DictionaryOfStringTexture and StringTextureDictionary are interchangeable, and
 * StringAudioDictDictionary holds a whole clip map under each outer key. TextureInfo refers to its
 * texture by key, and the material code resolves that key in a DictionaryOfStringTexture when it
 * builds a material.
 */
#pragma once

#include <string>
#include <vector>

#include "core/util/serializable_dictionary.h"
#include "platform/assets/template.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

/// The maps that authored records carry.
namespace quorva::core {

/// One texture slot of a material.
struct TextureInfo {
  std::string textureName;  ///< A key of the caller's texture table.
  Vec2 offset;
  // Starts at 1, since a scale of 0 would spread a single point of the texture over the whole
  // surface.
  Vec2 scale{1};

  // A field left out of this list is not described, so copying by description would pass it by.
  QUORVA_DESCRIBE(TextureInfo, void, Fields(textureName, offset, scale));
};

using DictionaryOfStringAndColor = SerializableDictionary<std::string, Color>;
using DictionaryOfStringAndFloat = SerializableDictionary<std::string, float>;
using DictionaryOfStringAndVector = SerializableDictionary<std::string, Vec3>;
using DictionaryOfStringAndTexture = SerializableDictionary<std::string, TextureInfo>;
using DictionaryOfStringTexture = SerializableDictionary<std::string, AssetRef<Texture>>;
using DictionaryOfStringAndShaders = SerializableDictionary<std::string, std::vector<AssetRef<Shader>>>;
using StringTextureDictionary = DictionaryOfStringTexture;
using StringSpriteDictionary = SerializableDictionary<std::string, AssetRef<Sprite>>;
using StringEffectPrefabDictionary = SerializableDictionary<std::string, AssetRef<Template>>;
using StringAudioClipDictionary = SerializableDictionary<std::string, AssetRef<AudioClip>>;
using StringAudioDictDictionary = SerializableDictionary<std::string, StringAudioClipDictionary>;
using StringAudioMixerDictionary = SerializableDictionary<std::string, AssetRef<AudioMixer>>;

}  // namespace quorva::core
