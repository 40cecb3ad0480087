#pragma once

#include <string>
#include <vector>

#include "content/sitetour/palacemap/map_records.h"
#include "platform/ui/fitters.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace quorva::palacemap {

class ARMapInspectScreenController;
class ARMapSwiperNumber;
class ARMapTabsContentsMove;
class ARMapTabsOnOff;
class LineRendererController;
class OnOff;
class PalaceARMapPoint;
class PalaceARMapPointManager;
class PositionReset;

/// Builds the map's interface from its records in the host's language: the pins of every enabled kind, the course
/// sub-tabs, and the detail panels that the pins open.
///
/// Package data is checked as it is used: an item that it lacks is logged and left out, and the rest is built.
/// What it builds (pins, route markers, panel entries, the banner strip) is copies under the map's pin parents and
/// panels: each build replaces the one before, and all go with the map.
class ARMapContentsManager final : public Behaviour {
 public:
  /// One stop of the selected course.
  struct CourseTextIdx {
    int idx = 0;  ///< Its place among the course's stops.
    std::string name_course;
    std::vector<DrawPosLists> drawPosList;

    QUORVA_DESCRIBE(CourseTextIdx, void, Fields(idx, name_course, drawPosList));
  };

  /// The last that woke; none once it is destroyed.
  static Ref<ARMapContentsManager> Instance() { return instance_; }
  ARMapUIVopData& UIData() { return uiData_; }
  void SetUIData(ARMapUIVopData data) { uiData_ = std::move(data); }

  void Init();
  void GlobalTextChange();
  void CreatePhotoPin();
  void CreateInfoPin();
  void CreateCoursePin(int idx);
  void CreateAmenitiesPin();
  void CreateTabs();
  static void DestroyAreaChild(Ref<Transform> area);
  static void DestroyAreaChild(Ref<Transform> area, int idx);

  void PinClickPhoto(int n);
  void PinClickInfo(int n);
  void PinClickCourse(int n);
  void CourseTabFunction(int n);
  void CreateContentsButtons(int idx);
  void CreateThumbnail(int idx);
  void PhotoTextRefresh(int idx);
  void CourseInfoTextRefresh(const ARMapInfo& infoProp);
  void CreateThumbnailBnner(const ARMapInfo& infoProp);
  void CreateCourseThumbnailBnner(int idx);
  void GalleryChange(int idx);

  /// The language position: 1 for a Korean host, else 0.
  static int LanguagePosition();

  Ref<PalaceARMapPointManager> pinManager;
  AssetRef<Template> pinObj;
  std::vector<ARMapInfo> coursePropList;
  std::vector<ARMapInfo> infoPropList;
  Ref<Transform> pinArea;
  Ref<ARMapTabsOnOff> mainTabOnOff;
  Ref<OnOff> courseTabOnOff;
  Ref<ARMapInspectScreenController> arMapInspectScreenController;
  Ref<SceneObject> gpsDim;
  Ref<SceneObject> animPos;
  Ref<SceneObject> amenitiesEffect;
  Ref<LineRendererController> drawLine;

  // The photo panel.
  Ref<Text> photoTitleArea;
  Ref<Text> photoTextArea;
  Ref<Text> quorvaAreaTextPhoto;
  Ref<SceneObject> thumnailPrefab_photo;
  Ref<GridLayoutGroup> galleryArea;
  Ref<ARMapTabsContentsMove> photoPinMove;
  Ref<PositionReset> photoContent;
  Ref<ContentSizeFitter> photoContentFit;

  // The information panel.
  Ref<Text> infoTitleArea_kr;
  Ref<Text> infoTitleArea_han;
  Ref<Text> infoTextArea;
  Ref<Text> hideTitleText;
  Ref<SceneObject> hideSubTitleObj;
  Ref<Text> hideTextObj;
  Ref<Transform> hideInfoArea;
  Ref<RawImage> hideAnimalArea;
  Ref<Text> hideAnimalTitle;
  Ref<SceneObject> quorvaAreaTextInfoArea;
  Ref<ARMapTabsContentsMove> infoPinMove;
  Ref<PositionReset> infoContent;
  Ref<ContentSizeFitter> infoContentFit;
  Ref<SceneObject> thumnailPrefab_banner;
  Ref<RectTransform> viewportRT;
  Ref<SceneObject> galleryAreaBanner;
  Ref<SceneObject> galleryAreaBannerClone;
  Ref<ScrollRect> bannerScrollRectEx;
  Ref<ARMapSwiperNumber> bannerPagination;
  Ref<RectTransform> eventBanner;
  Ref<RectTransform> maxHeightImage;
  std::vector<Ref<RectTransform>> bannerImgList;

  // The course view.
  Ref<SceneObject> contentsTabObj;
  Ref<Transform> contentsTabArea;
  Ref<SceneObject> contentsButtonObj;
  Ref<Transform> contentsButtonArea;
  Ref<ARMapTabsContentsMove> coursePinMove;
  Ref<PositionReset> courseContent;
  std::vector<ARMapInfo> coursePropListNumbering;
  std::vector<CourseTextIdx> courseTextIdxList;
  std::vector<Ref<PalaceARMapPoint>> coursePinCloneList;

 private:
  void Awake() override;
  void Start() override;

  void CaptureTexts();
  bool TabEnabled(PalaceARMapType type) const;
  Ref<Transform> PinParent(PalaceARMapType type) const;
  Ref<SceneObject> NewPin(Ref<Transform> parent, const std::string& label);
  void FillStrip(const ARMapInfo& infoProp, int& i, bool fitBanners);
  Ref<SceneObject> NewBanner(const AssetRef<Texture>& texture, int i);
  void StepAction(int k);

  Task PhotoFitterRefresh();
  Task InfoFitterRefresh();
  Task DelayResetPosition();
  Task CoSetBannerSize();

  ARMapUIVopData uiData_;
  static inline Ref<ARMapContentsManager> instance_;

  QUORVA_DESCRIBE(ARMapContentsManager, Behaviour,
                  Fields(mainTabOnOff, courseTabOnOff, arMapInspectScreenController, gpsDim, animPos, amenitiesEffect,
                         photoTitleArea, photoTextArea, quorvaAreaTextPhoto, thumnailPrefab_photo, galleryArea,
                         photoPinMove, photoContent, photoContentFit, infoTitleArea_kr, infoTitleArea_han, infoTextArea,
                         hideTitleText, hideSubTitleObj, hideTextObj, hideInfoArea, hideAnimalArea, hideAnimalTitle,
                         quorvaAreaTextInfoArea, infoPinMove, infoContent, infoContentFit, thumnailPrefab_banner,
                         viewportRT, galleryAreaBanner, bannerScrollRectEx, bannerPagination, eventBanner,
                         contentsTabObj, contentsTabArea, contentsButtonObj, contentsButtonArea, coursePinMove,
                         courseContent),
                  Methods(Init, GlobalTextChange, PinClickPhoto, PinClickInfo, PinClickCourse, CourseTabFunction,
                          CreateContentsButtons, GalleryChange));
};

}  // namespace quorva::palacemap
