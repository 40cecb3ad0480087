#pragma once

#include <string>
#include <vector>

#include "core/behaviour/vop_data_property.h"
#include "core/util/billboard_object.h"
#include "platform/math/vector.h"
#include "platform/render/texture.h"

/// Plain values, read from a site's package objects and copied by the content manager that places them.
namespace quorva::positioning {

// A site's records are read where their objects convert and not kept: what lives on is the objects made from them,
// which the content manager owns, and the minimap's textures, which the map's image and material share.

/// One object of a site: a plain one, an occlusion mesh, or the stand of a volumetric video.
struct TessikObject {
  int index = 0;               ///< Not read.
  std::string matchVideoName;  ///< Empty for a plain object; otherwise the video that it shows.
  AssetRef<Template> objectPrefab;
  Vec3 position{0};     ///< Local, on the mesh map.
  Vec3 eulerAngles{0};  ///< Degrees.
  float localScale = 1;
  std::string itemName;
  std::string memo;  ///< Not read.
  float detectRadius = 0, detectAngle = 0;

  QUORVA_DESCRIBE(TessikObject, void,
                  Fields(index, matchVideoName, objectPrefab, position, eulerAngles, localScale, itemName, memo,
                         detectRadius, detectAngle));
};

struct TessikMeshMapProperty {
  int index = 0;
  std::string mapName;
  Vec4 quaternion{0, 0, 0, 1};  ///< Not read.
  std::vector<double> translation;
  std::vector<TessikObject> occlusionMeshObjects;
  float detectRadius = 0, detectAngle = 0;

  QUORVA_DESCRIBE(TessikMeshMapProperty, void,
                  Fields(index, mapName, quaternion, translation, occlusionMeshObjects, detectRadius, detectAngle));
};

struct TessikObjectProperty {
  std::string mapName;
  std::vector<TessikObject> arObjects;

  QUORVA_DESCRIBE(TessikObjectProperty, void, Fields(mapName, arObjects));
};

struct TessikBillboardProperty {
  std::string mapName;
  std::vector<core::BillboardObject> billBoardList;

  QUORVA_DESCRIBE(TessikBillboardProperty, void, Fields(mapName, billBoardList));
};

struct TessikMinimapProperty {
  AssetRef<Texture> mapImage;
  AssetRef<Texture> mapBgImage;
  AssetRef<Texture> mapMask;
  std::vector<double> utmTransform;  ///< Not read: the matrix comes from the client.

  QUORVA_DESCRIBE(TessikMinimapProperty, void, Fields(mapImage, mapBgImage, mapMask, utmTransform));
};

class TessikMeshMapVOPProperty final : public core::VOPDataProperty<TessikMeshMapProperty> {
 public:
  void TextureClear() override {}

 private:
  QUORVA_DESCRIBE(TessikMeshMapVOPProperty, VOPDataProperty);
};

class TessikObjectVOPProperty final : public core::VOPDataProperty<TessikObjectProperty> {
  QUORVA_DESCRIBE(TessikObjectVOPProperty, VOPDataProperty);
};

class TessikBillboardVOPProperty final : public core::VOPDataProperty<TessikBillboardProperty> {
  QUORVA_DESCRIBE(TessikBillboardVOPProperty, VOPDataProperty);
};

class TessikMinimapVOPProperty final : public core::VOPDataProperty<TessikMinimapProperty> {
  QUORVA_DESCRIBE(TessikMinimapVOPProperty, VOPDataProperty);
};

}  // namespace quorva::positioning
