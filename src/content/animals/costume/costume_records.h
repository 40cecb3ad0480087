#pragma once

#include <string>
#include <vector>

#include "content/animals/animal_type.h"
#include "core/behaviour/vop_data_property.h"
#include "core/util/material_data.h"
#include "platform/assets/text_asset.h"

/// A costume piece as packages author it: a mesh, its materials, and one texture for each variant.
/// `AnimalCostumeDataManager` copies each record, and so holds the templates and textures that it names, until the
/// next pet node.
namespace quorva::animals {

/// The slots; a pet wears one piece in each.
QUORVA_ENUM(ECostumeType, Head, Accessories, Body, Foot);
QUORVA_ENUM(EThemeType, Default, NewYear, Baseball, Golf, Halloween, Christmas, Baby, KBO, KBOOld, Other);

/// What a piece does to the body under it. Stored as a JSON text; all but `Triangles` only describes it.
struct MeshTrianglesData {
  static constexpr int kHide = 1;
  static constexpr int kMark = 2;  ///< Its vertices turn red, which the body's shader may make something of.

  EAnimalType AnimalType{};
  EThemeType ThemeType{};
  ECostumeType CostumeType{};
  std::string ObjectKey;
  std::vector<int> Triangles;  ///< One code for each triangle of the body, sub-mesh after sub-mesh.

  QUORVA_DESCRIBE(MeshTrianglesData, void, Fields(AnimalType, ThemeType, CostumeType, ObjectKey, Triangles));
};

struct CostumeMeshObjectProperty {
  EAnimalType animalType{};
  ECostumeType costumeType{};
  std::string ObjectKey;
  std::string parentName;  ///< The bone that a rigid piece hangs on.
  AssetRef<Template> prefab;
  std::vector<std::string> blendShapeKey;  ///< Shapes of the body that are on while it is worn; "hide" hides the ears.
  std::vector<std::string> rootBoneNames;  ///< For a skinned piece: the pet's bones, in the order of the skin.
  AssetRef<TextAsset> meshMaskText;        ///< A `MeshTrianglesData`, if it has one.

  QUORVA_DESCRIBE(CostumeMeshObjectProperty, void,
                  Fields(animalType, costumeType, ObjectKey, parentName, prefab, blendShapeKey, rootBoneNames,
                         meshMaskText));
};

struct CostumeMaterialProperty {
  std::string costumeMeshKey;
  core::DictionaryOfStringTexture unchangingTextures;
  std::vector<core::MaterialData> materialDataList;

  QUORVA_DESCRIBE(CostumeMaterialProperty, void, Fields(costumeMeshKey, unchangingTextures, materialDataList));
};

struct CostumeTextureProperty {
  std::string costumeMeshKey;
  AssetRef<Texture> mainTexture;

  QUORVA_DESCRIBE(CostumeTextureProperty, void, Fields(costumeMeshKey, mainTexture));
};

/// Tagged "CostumeMesh".
class CostumeMeshObjVOPProperty final : public core::VOPDataProperty<CostumeMeshObjectProperty> {
  QUORVA_DESCRIBE(CostumeMeshObjVOPProperty, VOPDataProperty);
};

/// Tagged "CostumeMaterial".
class CostumeMaterialVOPProperty final : public core::VOPDataProperty<CostumeMaterialProperty> {
  QUORVA_DESCRIBE(CostumeMaterialVOPProperty, VOPDataProperty);
};

/// Tagged "CostumeTexture". The object's name is the variant's texture key.
class CostumeTextureVOPProperty final : public core::VOPDataProperty<CostumeTextureProperty> {
  QUORVA_DESCRIBE(CostumeTextureVOPProperty, VOPDataProperty);
};

}  // namespace quorva::animals
