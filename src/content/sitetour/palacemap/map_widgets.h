#pragma once

#include <string>
#include <vector>

#include "capture/ui/bottom_ui_controller.h"
#include "content/sitetour/palacemap/map_points.h"
#include "core/ui/scroll_snap/corvanel_custom.h"
#include "platform/ui/fitters.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/toggle.h"
#include "shell/widgets/tracking_ui.h"

/// The widgets of the map's interface. Each sits in the map's interface, authored in its template, and refers to
/// parts authored beside it; what two of them make is said where they are declared.
namespace quorva::palacemap {

class ARMapContentsManager;

/// The main tab bar: two entries per kind in `tabs` (2k the tab with its button, 2k+1 its selected look), and the
/// close buttons of the three panels.
class ARMapTabsOnOff final : public Behaviour {
 public:
  void Init(int setScreen);
  void SetToggleTab(int setScreen);
  void ImageColorChange(Ref<SceneObject> tab, const AssetRef<Sprite>& btnImg);
  /// Back to the announcement tab when the course tab is selected.
  void IntTabStatus();
  /// Adds the tab and close handlers; each call adds them once more.
  void PinOnOff3D();

  std::vector<Ref<SceneObject>> tabs;
  std::vector<AssetRef<Sprite>> off;  ///< [0] for a Korean host, [k + 1] for tab k otherwise.
  std::vector<AssetRef<Sprite>> on;
  Ref<Button> cancelPhoto;
  Ref<Button> cancelInfo;
  Ref<Button> cancelCourse;
  PalaceARMapType SelectedTabType = PalaceARMapType::AnnouncementBuilding;

 private:
  void OnPhotoTab();
  void OnInfoTab();
  void OnAmenitiesTab();
  void OnCourseTab();
  void OnCancelPhoto();
  void OnCancelInfo();
  void OnCancelCourse();
  Ref<Button> TabButton(int k) const;

  Ref<ARMapContentsManager> contentManager;
  Ref<PalaceARMapPointManager> pinManager;
  bool globalCheck = false;

  QUORVA_DESCRIBE(ARMapTabsOnOff, Behaviour,
                  Fields(tabs, off, on, cancelPhoto, cancelInfo, cancelCourse, SelectedTabType),
                  Methods(Init, SetToggleTab, IntTabStatus));
};

/// A detail panel that slides up from the bottom of the canvas, leaving a share of its height free above it.
class ARMapTabsContentsMove final : public Behaviour {
 public:
  void UpPanel();
  void DownPanel(bool bAppearance);
  void SetSizingCourse(bool isOpen);
  void OnFoldOpen(bool isOpen);
  Task CoFoldOpen(bool isOpen);

  Ref<RectTransform> parent;
  bool isUp = false;
  float percentHeight = 0.2f;
  float foldpercentHeight = 0.4f;
  bool isFoldOpen = false;
  bool isCourse = false;
  Ref<RectTransform> courseContents;
  Ref<RectTransform> contentTabs;

 private:
  void Awake() override;
  float Share(bool fold) const { return fold ? foldpercentHeight : percentHeight; }
  float CanvasHeight() const;
  void Rest(bool fold);

  Ref<RectTransform> uiCanvas;
  Ref<RectTransform> parentRectTransform;

  QUORVA_DESCRIBE(ARMapTabsContentsMove, Behaviour,
                  Fields(parent, isUp, percentHeight, foldpercentHeight, isFoldOpen, isCourse, courseContents,
                         contentTabs),
                  Methods(UpPanel, DownPanel, OnFoldOpen));
};

/// The course sub-tabs: two buttons each, the normal and the selected look.
class OnOff final : public Behaviour {
 public:
  void FindOnOff();
  void Init();
  void OnOffTabs(int setScreen);
  static void SetToggle(bool value, Ref<Button> button);

  std::vector<Ref<Button>> onOff;
  Ref<SceneObject> contentTabsArea;

 private:
  QUORVA_DESCRIBE(OnOff, Behaviour, Fields(onOff, contentTabsArea), Methods(FindOnOff, Init, OnOffTabs));
};

/// The page dots under a scroll-snap strip.
/// Its dots are copies of `paginationItem` under `pagination`, made anew at each set-up.
class ARMapSwiperNumber final : public Behaviour {
 public:
  void Init();
  void DestroyPagination();
  void OnPanelChange();
  Ref<core::CorvanelCustom> Strip() const { return scrollSnap; }

  Ref<core::CorvanelCustom> scrollSnap;
  Ref<SceneObject> pagination;
  Ref<PaginationItem> paginationItem;
  AssetRef<Sprite> paginationItemImg;

 private:
  std::vector<Ref<PaginationItem>> paginationList;

  QUORVA_DESCRIBE(ARMapSwiperNumber, Behaviour, Fields(scrollSnap, pagination, paginationItem, paginationItemImg),
                  Methods(Init, OnPanelChange));
};

/// A page dot that also swaps its sprite.
class ARMapPaginationLineItem final : public PaginationItem {
 public:
  void LineOn();
  void LineOff();

  AssetRef<Sprite> on;
  AssetRef<Sprite> off;

 private:
  QUORVA_DESCRIBE(ARMapPaginationLineItem, PaginationItem, Fields(on, off), Methods(LineOn, LineOff));
};

/// One page of the photo viewer; as a plain holder it only carries `photo`.
class ARMapItemInspectUIProperty final : public Behaviour {
 public:
  void Init(const AssetRef<Texture>& photo);
  void OnPhotoLoadSuccess(const AssetRef<Texture>& photo);

  Ref<RawImage> image;
  Ref<AspectRatioFitter> ratioFitter;
  AssetRef<Texture> photo;

 private:
  QUORVA_DESCRIBE(ARMapItemInspectUIProperty, Behaviour, Fields(image, ratioFitter, photo));
};

/// The full-screen photo viewer, which swipes through the pictures of a gallery. At most three pages are active.
/// Its pages are copies of its page template under the strip's content, made at each opening and destroyed at
/// the close. `Instance` is the last that woke.
class ARMapInspectScreenController final : public Behaviour {
 public:
  /// The last that woke; none once it is destroyed.
  static Ref<ARMapInspectScreenController> Instance() { return instance_; }

  void Open(int idx);
  void Init(int idx);
  void OnPanelChanged();
  void JustClose();
  void Close(bool refresh);

  Ref<core::CorvanelCustom> scrollSnap;
  bool isNavigationOn = false;
  Ref<RectTransform> TopUI;
  Ref<ARMapItemInspectUIProperty> arMapItemUITemplate;
  std::vector<Ref<ARMapItemInspectUIProperty>> galleryItemUIList;
  bool isOpen = false;
  Ref<SceneObject> galleryArea;
  Ref<ARMapSwiperNumber> arMapSwiperNumber;

 private:
  void Awake() override;
  void ShowChildren(bool shown);

  /// The photos of the gallery, in order, when the viewer last opened.
  std::vector<AssetRef<Texture>> arMapItemProperty;
  static inline Ref<ARMapInspectScreenController> instance_;

  QUORVA_DESCRIBE(ARMapInspectScreenController, Behaviour,
                  Fields(scrollSnap, TopUI, arMapItemUITemplate, galleryArea, arMapSwiperNumber),
                  Methods(Open, Close, JustClose, OnPanelChanged));
};

/// The bottom content list, by category.
class ContentListUI final : public Behaviour, public capture::IContentList {
 public:
  void OnOpen() override;
  void OnCategoryClick(bool isOn);

  bool isCategoryReset = true;
  std::vector<shell::ListUI> listUis;

 private:
  void Start() override;

  QUORVA_DESCRIBE(ContentListUI, Behaviour, Fields(isCategoryReset, listUis), Methods(OnOpen, OnCategoryClick));
};

/// Set for every video thumbnail of a banner strip.
class ARThumbNailProperty final : public Behaviour {
 public:
  std::string url;
  bool isVideo = false;

 private:
  QUORVA_DESCRIBE(ARThumbNailProperty, Behaviour, Fields(url, isVideo));
};

}  // namespace quorva::palacemap
