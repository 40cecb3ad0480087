#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/behaviour/vop_data_property.h"
#include "platform/math/vector.h"

namespace quorva {
class Mesh;
class Texture;
}  // namespace quorva

/// The records that describe a palace map. Positions are local to the map model, in its units; angles in degrees.
/// The direct texts of a record are the Korean ones; its `globalText` holds, as authored, those of every other
/// language (see `ARMapContentsManager::Init`).
namespace quorva::palacemap {

/// The four kinds of pin. It indexes the tabs, the pin parents and the registries.
QUORVA_ENUM(PalaceARMapType, PhotoZone, AnnouncementBuilding, Amenities, RecommendedCourse);

/// The way points of one course, in drawing order.
struct DrawPosLists {
  std::vector<Vec3> drawPosList;

  QUORVA_DESCRIBE(DrawPosLists, void, Fields(drawPosList));
};

struct GlobalTextPhotoZone {
  std::string global_names;
  std::string global_infoTexts;
  std::string global_quorvaTitle;

  QUORVA_DESCRIBE(GlobalTextPhotoZone, void, Fields(global_names, global_infoTexts, global_quorvaTitle));
};

/// One photo zone.
struct ARMapPhotoZoneInfo {
  std::string id;
  std::string names;  ///< On the pin and as the photo panel's title.
  std::vector<AssetRef<Texture>> imgList;
  std::string infoTexts;
  std::string quorvaTitle;
  Vec3 pos{};
  std::vector<AssetRef<Template>> animAnimalList;  ///< Figures that spring up beside the pin.
  Vec3 animPos_position{};
  Vec3 animPos_rotation{};
  Vec3 animPos_scale{1};
  std::vector<GlobalTextPhotoZone> globalText;

  QUORVA_DESCRIBE(ARMapPhotoZoneInfo, void,
                  Fields(id, names, imgList, infoTexts, quorvaTitle, pos, animAnimalList, animPos_position,
                         animPos_rotation, animPos_scale, globalText));
};

struct GlobalTextInfo {
  std::string global_names;
  std::string global_infoTexts;
  std::vector<std::string> global_hideSubTitleList;
  std::vector<std::string> global_hideTextList;
  std::string global_hideAnimalTitle;
  AssetRef<Texture> global_hideAnimalImg;
  std::string global_quorvaText;

  QUORVA_DESCRIBE(GlobalTextInfo, void,
                  Fields(global_names, global_infoTexts, global_hideSubTitleList, global_hideTextList,
                         global_hideAnimalTitle, global_hideAnimalImg, global_quorvaText));
};

/// One announcement building, or a stop of a course.
struct ARMapInfo {
  std::string id;
  std::string names_kr;   ///< Pin label, panel title, and the key by which courses name their stops.
  std::string names_han;  ///< Second name, in every language.
  std::vector<AssetRef<Texture>> bannerLists;
  std::vector<AssetRef<Texture>> bannerVideoImgList;
  std::vector<std::string> url;  ///< Entry i is the address of video thumbnail i.
  std::string infoTexts;
  std::vector<std::string> hideSubTitleList;  ///< The hidden story: subtitle i, then paragraph i.
  std::vector<std::string> hideTextList;
  std::string hideAnimalTitle;
  AssetRef<Texture> hideAnimalImg;
  std::string quorvaText;  ///< Not shown; the hidden-animal block is shown when it is not empty.
  Vec3 pos{};
  std::vector<DrawPosLists> drawCourseList;  ///< Way points after this stop, entry c for course c.
  bool isCourse = false;
  bool isInfo = false;
  std::vector<GlobalTextInfo> globalText;

  QUORVA_DESCRIBE(ARMapInfo, void,
                  Fields(id, names_kr, names_han, bannerLists, bannerVideoImgList, url, infoTexts, hideSubTitleList,
                         hideTextList, hideAnimalTitle, hideAnimalImg, quorvaText, pos, drawCourseList, isCourse,
                         isInfo, globalText));
};

/// One recommended course.
struct ContentslList {
  std::string tabNames;
  std::vector<std::string> contentsNameList;  ///< The `names_kr` of its stops.

  QUORVA_DESCRIBE(ContentslList, void, Fields(tabNames, contentsNameList));
};

/// One main tab.
struct TabText {
  std::string tabTitle;
  std::string toastMent;  ///< Not shown.

  QUORVA_DESCRIBE(TabText, void, Fields(tabTitle, toastMent));
};

struct GlobalTextCourse {
  std::string palaceTitle;
  std::vector<ContentslList> global_contentsNames;
  std::vector<TabText> global_tabTextList;
  std::string global_hideTitle_info;

  QUORVA_DESCRIBE(GlobalTextCourse, void,
                  Fields(palaceTitle, global_contentsNames, global_tabTextList, global_hideTitle_info));
};

/// The map-wide record. Each font-size list has one entry per language position.
struct ARMapCourseInfo {
  std::vector<ContentslList> contentsNames;
  std::string palaceTitle;
  AssetRef<Template> pinObject;
  std::vector<TabText> tabTextList;  ///< In `PalaceARMapType` order.
  std::string hideTitle_info;
  std::vector<GlobalTextCourse> globalText;
  std::vector<int> photoFontSizes;  ///< Not used.
  std::vector<int> infoAreaFontSizes;
  std::vector<int> areaTitleFontSizes;
  std::vector<int> areaInfoFontSizes;
  std::vector<int> hideTextFontSizes;
  std::vector<int> photoAreaFontSizes;

  QUORVA_DESCRIBE(ARMapCourseInfo, void,
                  Fields(contentsNames, palaceTitle, pinObject, tabTextList, hideTitle_info, globalText, photoFontSizes,
                         infoAreaFontSizes, areaTitleFontSizes, areaInfoFontSizes, hideTextFontSizes,
                         photoAreaFontSizes));
};

/// One group of amenity icons, side by side.
struct AmenitiesList {
  Vec3 pos{};
  std::vector<AssetRef<Texture>> iconList;
  AssetRef<Mesh> meshShape;
  Vec3 effectPos{};

  QUORVA_DESCRIBE(AmenitiesList, void, Fields(pos, iconList, meshShape, effectPos));
};

/// What the map's interface is built from; made empty for every node.
struct ARMapUIVopData {
  std::vector<palacemap::AmenitiesList> AmenitiesList;
  std::vector<ARMapInfo> InfoList;  ///< In arrival order.
  std::vector<ARMapPhotoZoneInfo> PhotoZoneList;
  std::optional<ARMapCourseInfo> Course;

  bool VopDataCheck() const { return Course.has_value(); }
};

/// Tagged "ARMap_Amenities".
class ARMapAmenitiesProperty final : public core::VOPDataProperty<std::vector<AmenitiesList>> {
 public:
  void TextureClear() override;

 private:
  QUORVA_DESCRIBE(ARMapAmenitiesProperty, VOPDataProperty);
};

/// Tagged "ARMap_Course".
class ARMapCourseProperty final : public core::VOPDataProperty<ARMapCourseInfo> {
 public:
  void TextureClear() override;

 private:
  QUORVA_DESCRIBE(ARMapCourseProperty, VOPDataProperty);
};

/// Tagged "ARMap_Info".
class ARMapInfoProperty final : public core::VOPDataProperty<ARMapInfo> {
 public:
  void TextureClear() override;

 private:
  QUORVA_DESCRIBE(ARMapInfoProperty, VOPDataProperty);
};

/// Tagged "ARMap_PhotoZone".
class ARMapPhotoZoneProperty final : public core::VOPDataProperty<ARMapPhotoZoneInfo> {
 public:
  void TextureClear() override;

 private:
  QUORVA_DESCRIBE(ARMapPhotoZoneProperty, VOPDataProperty);
};

}  // namespace quorva::palacemap
