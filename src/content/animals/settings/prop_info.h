#pragma once

#include <string>
#include <vector>

#include "content/animals/animal_type.h"
#include "core/util/material_data.h"
#include "platform/assets/template.h"

/// What an animal holds or wears during a motion, as packages author it.
namespace quorva::animals {

/// How to dress one renderer, which may lie anywhere in the animal.
struct ChildRendererInfo {
  std::string objName;
  std::vector<std::string> rootBoneNames;  ///< For a skinned renderer: the animal's bones, in the order of the skin.
  std::vector<core::MaterialData> materialDatas;

  QUORVA_DESCRIBE(ChildRendererInfo, void, Fields(objName, rootBoneNames, materialDatas));
};

struct PropInfo {
  std::string propKey;
  std::string parentName;  ///< A bone; empty means "PropParent".
  AssetRef<Template> prefab;
  std::vector<ChildRendererInfo> childRendererInfos;

  QUORVA_DESCRIBE(PropInfo, void, Fields(propKey, parentName, prefab, childRendererInfos));
};

/// An animal type's props: an asset, authored as a data file; `AssetRef`s share it.
class NewAnimationPropProperty final : public Asset {
 public:
  EAnimalType animalType{};
  std::vector<PropInfo> propObjInfos;

  QUORVA_DESCRIBE(NewAnimationPropProperty, Asset, Fields(animalType, propObjInfos));
};

/// The textures of a prop by key: an asset, authored as a data file; `AssetRef`s share it.
class PropTextureProperty final : public Asset {
 public:
  EAnimalType animalType{};
  std::string propertykey;
  core::DictionaryOfStringTexture textureList;

  QUORVA_DESCRIBE(PropTextureProperty, Asset, Fields(animalType, propertykey, textureList));
};

}  // namespace quorva::animals
