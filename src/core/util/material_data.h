#pragma once

#include <string>
#include <vector>

#include "core/util/dictionaries.h"
#include "platform/render/renderer.h"

namespace quorva::core {

/// One material of a renderer, as a package describes it.
struct MaterialData {
  std::string shaderName;
  int materialIndex = 0;  ///< Not read: the slot is the record's place in its list.
  int renderQueue = -1;
  DictionaryOfStringAndTexture textureInfos;
  DictionaryOfStringAndColor colorProps;
  DictionaryOfStringAndFloat floatProps;
  DictionaryOfStringAndVector vectorProps;

  QUORVA_DESCRIBE(MaterialData, void,
                  Fields(shaderName, materialIndex, renderQueue, textureInfos, colorProps, floatProps, vectorProps));
};

struct MaterialDatas {
  std::string costumeKey;
  std::vector<MaterialData> materialDatas;

  QUORVA_DESCRIBE(MaterialDatas, void, Fields(costumeKey, materialDatas));
};

namespace MaterialDataSetter {

/// Replaces the renderer's materials, unless there are no records. An unknown shader leaves its slot empty; a texture
/// that the list lacks throws, and changes nothing. `mainTexture`, if given, stands for every "_MainTex".
void SetRendererMaterials(Ref<Renderer> renderer, const std::vector<MaterialData>& materialDatas,
                          const DictionaryOfStringTexture& textureList, const AssetRef<Texture>& mainTexture = {});

/// By exact name, depth first.
Ref<Transform> RecursiveFindBone(Ref<Transform> target, std::string_view name);

}  // namespace MaterialDataSetter
}  // namespace quorva::core
