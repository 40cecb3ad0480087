/*
 * Runs the map's interface: the main tab bar, the sliding panels, the course sub-tabs, the page
 * dots, the photo viewer and the category list. A tap on a main tab records its kind, repaints the
 * bar, lowers panels and has the pin manager select that kind. Init comes early in those handlers
 * because it fetches the two managers they go on to use. Panels report their moves to the pin
 * manager, while the viewer tells the host over the message bus which bars to show.
 */
#include "content/sitetour/palacemap/map_widgets.h"

#include "content/sitetour/palacemap/contents_manager.h"
#include "content/sitetour/palacemap/route_lines.h"
#include "core/behaviour/singleton.h"
#include "core/logging/dev_tool.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/base/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/show.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace quorva::palacemap {
namespace {

using Bus = core::MessageCustomer_Base;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

// The tab bar.

void ARMapTabsOnOff::Init(int setScreen) {
  contentManager = ARMapContentsManager::Instance();
  pinManager = PalaceARMapPointManager::Instance();
  globalCheck = ARMapContentsManager::LanguagePosition() == 0;
  SetToggleTab(setScreen);
}

void ARMapTabsOnOff::SetToggleTab(int setScreen) {
  // The list holds pairs: entry 2k shows while tab k is not selected, entry 2k + 1 while it is.
  // With setScreen 1, tabs[2] is hidden and tabs[3] shown, while tab 0 shows tabs[0] and hides
  // tabs[1]. An odd last entry has no selected counterpart.
  for (int k = 0; 2 * k < std::ssize(tabs); ++k) {
    const bool selected = k == setScreen;
    SetShown(tabs[2 * k], !selected);
    if (2 * k + 1 < std::ssize(tabs)) SetShown(tabs[2 * k + 1], selected);
    const std::vector<AssetRef<Sprite>>& sprites = selected ? on : off;
    // At language position 0 each tab has its own sprite, so tab 2 takes sprites[3]; every other
    // language shares sprites[0]. If the list is too short, the image stays as it is.
    const std::size_t index = globalCheck ? k + 1 : 0;
    if (index < sprites.size()) ImageColorChange(tabs[2 * k], sprites[index]);
  }
}

void ARMapTabsOnOff::ImageColorChange(Ref<SceneObject> tab, const AssetRef<Sprite>& btnImg) {
  if (!tab) return;
  if (const Ref<UiImage> image = tab->GetComponentInParent<UiImage>()) image->sprite = btnImg;
}

void ARMapTabsOnOff::IntTabStatus() {
  if (tabs.empty()) {
    core::DevTool::SystemErrorLog("ARMapTabsOnOff", "tabs is null");
    return;
  }
  // Leaves the course tab by emitting the click of tab 1, so the whole handler runs as for a tap.
  // This has an effect only once PinOnOff3D has connected the buttons.
  if (SelectedTabType == PalaceARMapType::RecommendedCourse && tabs.size() > 2) {
    if (const Ref<Button> button = TabButton(1)) button->onClick.Emit();
  }
}

Ref<Button> ARMapTabsOnOff::TabButton(int k) const {
  if (2 * k >= std::ssize(tabs) || !tabs[2 * k]) return nullptr;
  // Inactive objects are searched too, because the entry that carries the button is hidden while
  // its tab is selected.
  return tabs[2 * k]->GetComponentInChildren<Button>(Inactive::Include);
}

void ARMapTabsOnOff::PinOnOff3D() {
  // The order must match PalaceARMapType, since handler k goes to the button of tab k.
  void (ARMapTabsOnOff::*const handlers[])() = {&ARMapTabsOnOff::OnPhotoTab, &ARMapTabsOnOff::OnInfoTab,
                                                &ARMapTabsOnOff::OnAmenitiesTab, &ARMapTabsOnOff::OnCourseTab};
  for (int k = 0; k < 4; ++k) {
    if (const Ref<Button> button = TabButton(k)) button->onClick.Connect(this, handlers[k]);
  }
  if (cancelPhoto) cancelPhoto->onClick.Connect(this, &ARMapTabsOnOff::OnCancelPhoto);
  if (cancelInfo) cancelInfo->onClick.Connect(this, &ARMapTabsOnOff::OnCancelInfo);
  if (cancelCourse) cancelCourse->onClick.Connect(this, &ARMapTabsOnOff::OnCancelCourse);
}

void ARMapTabsOnOff::OnPhotoTab() {
  SelectedTabType = PalaceARMapType::PhotoZone;
  Init(0);
  contentManager->infoPinMove->DownPanel(true);
  contentManager->coursePinMove->DownPanel(true);
  pinManager->SelectPoint(0);
  pinManager->palcePointManager->ARMapAnimalAppearance();
  pinManager->palcePointManager->ARMapPinAppearance();
  pinManager->bCourseDrawStart = false;
  // The course panel is switched off outright here, not just lowered.
  SetShown(contentManager->coursePinMove, false);
}

void ARMapTabsOnOff::OnInfoTab() {
  SelectedTabType = PalaceARMapType::AnnouncementBuilding;
  Init(1);
  contentManager->infoPinMove->DownPanel(true);
  contentManager->photoPinMove->DownPanel(true);
  contentManager->coursePinMove->DownPanel(true);
  pinManager->SelectPoint(1);
  SetShown(cancelInfo, true);
  SetShown(cancelCourse, false);
  pinManager->bCourseDrawStart = false;
  pinManager->palcePointManager->ARMapPinAppearance();
  SetShown(contentManager->coursePinMove, false);
}

void ARMapTabsOnOff::OnAmenitiesTab() {
  SelectedTabType = PalaceARMapType::Amenities;
  Init(2);
  contentManager->infoPinMove->DownPanel(true);
  contentManager->photoPinMove->DownPanel(true);
  contentManager->coursePinMove->DownPanel(true);
  pinManager->SelectPoint(2);
  pinManager->palcePointManager->ARMapPinAppearance();
  pinManager->bCourseDrawStart = false;
  SetShown(contentManager->coursePinMove, false);
}

void ARMapTabsOnOff::OnCourseTab() {
  SelectedTabType = PalaceARMapType::RecommendedCourse;
  Init(3);
  // Without a course the handler stops here: the bar already marks the tab as selected, but
  // panels, pins and route stay as they were.
  if (!contentManager->UIData().Course || contentManager->UIData().Course->contentsNames.empty()) {
    core::DevTool::SystemErrorLog("ARMapTabsOnOff", "there is no course to show");
    return;
  }
  // Sub-tabs, stop list and route all start at course 0, so they must be reset together to agree.
  contentManager->courseTabOnOff->Init();
  contentManager->CourseTabFunction(0);
  contentManager->CreateContentsButtons(0);
  const Ref<LineRendererController> line = pinManager->drawLine;
  line->ResetLineRenderer();
  if (const Ref<LineRendererSample> sample = line->GetComponent<LineRendererSample>()) {
    sample->tabNumber.clear();
    sample->OnStartDrawLine(0);
  }
  // The handlers of the other three tabs clear this flag.
  pinManager->bCourseDrawStart = true;
  pinManager->palcePointManager->ARMapPinAppearance();
  contentManager->infoPinMove->DownPanel(true);
  contentManager->photoPinMove->DownPanel(true);
  pinManager->SelectPoint(3);
  SetShown(cancelInfo, false);
  SetShown(cancelCourse, true);
  line->ChangeLineMaterial(true);
  if (contentManager->courseContent) contentManager->courseContent->Init();
}

void ARMapTabsOnOff::OnCancelPhoto() {
  // The pin manager is fetched anew and tested, because there is none while no map is placed. The
  // contents manager is used untested and must exist.
  const Ref<PalaceARMapPointManager> points = PalaceARMapPointManager::Instance();
  if (points && points->palcePointManager) points->palcePointManager->SetStateDefault();
  ARMapContentsManager::Instance()->photoPinMove->DownPanel(true);
}

void ARMapTabsOnOff::OnCancelInfo() {
  if (const Ref<PalaceARMapPointManager> points = PalaceARMapPointManager::Instance()) points->SelectPoint(1);
  ARMapContentsManager::Instance()->infoPinMove->DownPanel(true);
}

void ARMapTabsOnOff::OnCancelCourse() {
  if (const Ref<PalaceARMapPointManager> points = PalaceARMapPointManager::Instance()) points->SelectPoint(3);
  ARMapContentsManager::Instance()->infoPinMove->DownPanel(true);
  // Closing a stop's details brings the course list back up.
  ARMapContentsManager::Instance()->coursePinMove->UpPanel();
}

// Sliding panels.

void ARMapTabsContentsMove::Awake() {
  if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) uiCanvas = canvas->GetRectTransform();
  parentRectTransform = parent;
  if (!parent) return;
  Rest(isFoldOpen);
  // Parked one canvas height below its place, from where UpPanel slides it in.
  parent->SetLocalPosition({0, -CanvasHeight(), 0});
  if (isCourse) SetSizingCourse(isFoldOpen);
}

// Without a canvas the height is 0, and so is every offset derived from it.
float ARMapTabsContentsMove::CanvasHeight() const { return uiCanvas ? uiCanvas->Size().y : 0.0f; }

// Puts the panel in its final place, with its top edge lowered by a share of the canvas: a share
// of 0.25 on a canvas 2000 high lowers it by 500. Callers must have checked that the parent
// exists.
void ARMapTabsContentsMove::Rest(bool fold) {
  parent->SetLocalPosition({});
  parent->SetOffsets({}, {});
  parent->SetOffsetMax({0, -Share(fold) * CanvasHeight()});
}

void ARMapTabsContentsMove::SetSizingCourse(bool isOpen) {
  if (!courseContents || !contentTabs) return;
  const float h = CanvasHeight();
  // The list gets what the lowered top, the tabs and a margin of 30 leave over. With a height of
  // 2000, a share of 0.25 and tabs 100 high, that is 2000 - 500 - 30 - 100 = 1370.
  courseContents->SetSize(kVertical, h - Share(isOpen) * h - 30 - contentTabs->Size().y);
}

void ARMapTabsContentsMove::UpPanel() {
  if (isUp || !parent) return;
  const float h = CanvasHeight();
  // A slide down may still be running and would otherwise pull against the new one.
  KillTweens(parent);
  if (isCourse) SetSizingCourse(isFoldOpen);
  // The canvas may have been sized since waking.
  Rest(isFoldOpen);
  parent->SetLocalPosition({0, -h, 0});
  // Lowering only the top edge moves the middle of the panel by half as much, hence the factor
  // 0.5: with a share of 0.25 and a height of 2000 the slide ends at -250.
  TweenLocalPositionY(parent, -0.5f * Share(isFoldOpen) * h, kSlideSeconds)
      .SetEase(Ease::InOutQuad)
      .OnStart(Action(this, [this] { OnFoldOpen(false); }));
  // The panel ends up active even if it was hidden before, and so is active when its layout is
  // rebuilt.
  parent->Owner()->SetActive(false);
  parent->Owner()->SetActive(true);
  RebuildLayout(parent);
  // The rebuild can change the height of the tabs, which this size depends on, so it is worked out
  // again.
  if (isCourse) SetSizingCourse(isFoldOpen);
  // Set before the pin manager is told, so that it finds the new state if it asks this panel.
  isUp = true;
  if (const Ref<PalaceARMapPointManager> points = PalaceARMapPointManager::Instance()) points->NativeUIUpdate();
}

void ARMapTabsContentsMove::DownPanel(bool bAppearance) {
  // A panel that is already down does nothing, so the tab handlers can lower panels without
  // checking, and the pin manager's previous pin is then left alone.
  if (!isUp || !parent) return;
  KillTweens(parent);
  // Without the animation the move still goes through a tween, only one too short to see.
  TweenLocalPositionY(parent, -CanvasHeight(), bAppearance ? kSlideSeconds : 0.001f).SetEase(Ease::InOutQuad);
  isUp = false;
  if (const Ref<PalaceARMapPointManager> points = PalaceARMapPointManager::Instance()) {
    points->prevARMapPoint = nullptr;
    points->NativeUIUpdate();
  }
}

void ARMapTabsContentsMove::OnFoldOpen(bool isOpen) {
  // The work spans frames as a task, which is started only while the object is active in the
  // scene.
  if (Owner()->ActiveInHierarchy()) StartTask(CoFoldOpen(isOpen));
}

Task ARMapTabsContentsMove::CoFoldOpen(bool isOpen) {
  co_await EndOfFrame();
  // Checked after the wait, since the panel may have gone in the meantime.
  if (!parent) co_return;
  if (isCourse) SetSizingCourse(isOpen);
  // Rest overwrites the position, so it is kept aside for a slide that is still under way.
  const Vec3 sliding = parent->LocalPosition();
  Rest(isOpen);
  // A panel on its way up goes on from where it was.
  parent->SetLocalPosition(isUp ? sliding : Vec3(0, -CanvasHeight(), 0));
  RebuildLayout(parent);
  co_await EndOfFrame();
}

// Course sub-tabs.

void OnOff::FindOnOff() {
  onOff.clear();
  if (!contentTabsArea) return;
  for (const Ref<Button> button : contentTabsArea->GetComponentsInChildren<Button>()) {
    // The area may carry a button of its own, which is no sub-tab and would shift the pairs by
    // one.
    if (button->Owner() != contentTabsArea) onOff.push_back(button);
  }
}

void OnOff::Init() {
  // A first button that no longer exists means that the buttons were rebuilt, so they are
  // collected again. An empty list is not searched here, so FindOnOff must have run before.
  if (!onOff.empty() && !onOff.front()) FindOnOff();
  OnOffTabs(0);
}

void OnOff::OnOffTabs(int setScreen) {
  for (int j = 0; j + 1 < std::ssize(onOff); j += 2) {
    // Pairs as in the main bar, but of buttons: for setScreen 1, onOff[2] is hidden and onOff[3]
    // shown. An unpaired last button is left alone.
    const bool selected = j == 2 * setScreen;
    SetToggle(!selected, onOff[j]);
    SetToggle(selected, onOff[j + 1]);
  }
}

void OnOff::SetToggle(bool value, Ref<Button> button) { SetShown(button, value); }

// Page dots.

void ARMapSwiperNumber::Init() {
  if (!scrollSnap) return;
  // The set-up comes first because the panel count below relies on it.
  scrollSnap->Setup(true, false);
  DestroyPagination();
  // A single page needs no dots; the old ones are already gone by now.
  if (scrollSnap->NumberOfPanels() <= 1 || !paginationItem || !pagination) return;
  if (paginationItemImg) {
    const std::vector<Ref<UiImage>> images = paginationItem->GetComponentsInChildren<UiImage>(Inactive::Include);
    // Changed on the template before it is copied, so every dot gets the sprite.
    if (images.size() > 1) images[1]->sprite = paginationItemImg;
  }
  for (int i = 0; i < scrollSnap->NumberOfPanels(); ++i) {
    const Ref<SceneObject> item = Instantiate(paginationItem->Owner(), pagination->GetTransform());
    item->SetActive(true);
    paginationList.push_back(item->GetComponent<PaginationItem>());
  }
  OnPanelChange();
}

void ARMapSwiperNumber::DestroyPagination() {
  paginationList.clear();
  if (pagination) ARMapContentsManager::DestroyAreaChild(pagination->GetTransform());
}

void ARMapSwiperNumber::OnPanelChange() {
  if (paginationList.empty() || !scrollSnap || scrollSnap->NumberOfPanels() <= 1) return;
  // All dots go off first, so no record of the previous page is needed.
  for (const Ref<PaginationItem>& item : paginationList) {
    if (item) item->Off();
  }
  const int target = scrollSnap->TargetPanel();
  if (target >= 0 && target < std::ssize(paginationList) && paginationList[target]) paginationList[target]->On();
}

void ARMapPaginationLineItem::LineOn() {
  if (selected) selected->sprite = on;
  On();
}

void ARMapPaginationLineItem::LineOff() {
  if (selected) selected->sprite = off;
  Off();
}

// The photo viewer.

void ARMapItemInspectUIProperty::Init(const AssetRef<Texture>& photo_) {
  image = Owner()->GetOrAddComponent<RawImage>();
  ratioFitter = Owner()->GetOrAddComponent<AspectRatioFitter>();
  OnPhotoLoadSuccess(photo_);
}

void ARMapItemInspectUIProperty::OnPhotoLoadSuccess(const AssetRef<Texture>& photo_) {
  photo = photo_;
  image->texture = photo_;
  // A texture of height 0 would make the division below fail.
  if (!photo_ || photo_->Height() == 0) return;
  const float r = static_cast<float>(photo_->Width()) / static_cast<float>(photo_->Height());
  const float s = Screen::Aspect();
  // The whole photo stays visible: one narrower than the screen is bound by height, a wider one by
  // width. On a screen of aspect 0.5, a photo of 1200 by 800 has ratio 1.5 and takes its height
  // from the width.
  ratioFitter->aspectMode = r < s ? AspectMode::HeightControlsWidth : AspectMode::WidthControlsHeight;
  ratioFitter->aspectRatio = r;
}

void ARMapInspectScreenController::Awake() { core::ClaimInstance(instance_, this, core::ClaimPolicy::LastWins); }

void ARMapInspectScreenController::ShowChildren(bool shown) {
  for (const Ref<Transform> child : GetTransform()->Children()) child->Owner()->SetActive(shown);
}

void ARMapInspectScreenController::Open(int idx) {
  // Raised before Init, because Init closes the viewer when there are no pages, and the test below
  // relies on the flag having been lowered by that.
  isOpen = true;
  ShowChildren(true);
  Init(idx);
  if (!isOpen) return;  // an empty gallery has closed the viewer again
  isNavigationOn = true;
  if (TopUI) {
    core::ResizingUIForNotch::SetUIForNotch(TopUI);
    TopUI->Owner()->SetActive(true);
  }
  Bus::SendEventMessage(core::C_Native::Cb_SetNativeUIStatus, core::ENativeUIStatus::HideAll_UI);
}

void ARMapInspectScreenController::Init(int idx) {
  arMapItemProperty.clear();
  if (galleryArea) {
    // The photos are read from the pictures now in the gallery area, so the viewer follows
    // whatever the panel shows when it opens, in the same order.
    for (const Ref<RawImage> picture : galleryArea->GetComponentsInChildren<RawImage>()) {
      arMapItemProperty.push_back(picture->texture);
    }
  }
  for (const Ref<ARMapItemInspectUIProperty>& page : galleryItemUIList) {
    if (page) Destroy(page->Owner());
  }
  galleryItemUIList.clear();
  const Ref<Transform> content = scrollSnap->Content();
  for (const AssetRef<Texture>& photo : arMapItemProperty) {
    const Ref<SceneObject> page = Instantiate(arMapItemUITemplate->Owner(), content);
    page->SetActive(true);
    const Ref<ARMapItemInspectUIProperty> item = page->GetComponent<ARMapItemInspectUIProperty>();
    item->Init(photo);
    galleryItemUIList.push_back(item);
  }
  // Both the starting page and the pages themselves must be in place before the set-up reads them.
  scrollSnap->startingPanel = idx;
  scrollSnap->Setup(true, false);
  if (arMapSwiperNumber) arMapSwiperNumber->Init();
  // Comes last because it hides distant pages, and the set-up above would not count hidden ones.
  OnPanelChanged();
}

void ARMapInspectScreenController::OnPanelChanged() {
  if (!scrollSnap || scrollSnap->NumberOfPanels() == 0) {
    Close(false);
    return;
  }
  const int t = scrollSnap->TargetPanel();
  for (int i = 0; i < std::ssize(galleryItemUIList); ++i) {
    // Only the target page and its neighbours stay active: for target 3 these are pages 2, 3 and
    // 4.
    SetShown(galleryItemUIList[i], std::abs(i - t) <= 1);
  }
}

// Closes without telling the host; Close adds the message that brings back its top bar.
void ARMapInspectScreenController::JustClose() {
  for (const Ref<ARMapItemInspectUIProperty>& page : galleryItemUIList) {
    // Hidden first, so that a set-up in this frame does not count it among the panels.
    if (!page) continue;
    page->Owner()->SetActive(false);
    Destroy(page->Owner());
  }
  galleryItemUIList.clear();
  isOpen = false;
  ShowChildren(false);
  SetShown(TopUI, false);
  isNavigationOn = false;
}

void ARMapInspectScreenController::Close(bool) {
  JustClose();
  Bus::SendEventMessage(core::C_Native::Cb_SetNativeUIStatus, core::ENativeUIStatus::ShowOnlyTop_UI);
}

// The bottom content list.

void ContentListUI::Start() {
  if (listUis.empty()) return;
  for (const shell::ListUI& entry : listUis) {
    if (!entry.categoryToggle) continue;
    // Connected before the toggles are set, so that the changes below reach the handler and show
    // or hide the lists.
    entry.categoryToggle->onValueChanged.Connect(this, &ContentListUI::OnCategoryClick);
    entry.categoryToggle->SetIsOn(false);
  }
  if (listUis.front().categoryToggle) listUis.front().categoryToggle->SetIsOn(true);
}

void ContentListUI::OnCategoryClick(bool) {
  // The argument tells only about one toggle, so all of them are read again and each list follows
  // its own.
  for (const shell::ListUI& entry : listUis) {
    if (entry.listObj && entry.categoryToggle) entry.listObj->SetActive(entry.categoryToggle->IsOn());
  }
}

void ContentListUI::OnOpen() {
  if (isCategoryReset && listUis.size() > 1 && listUis.front().categoryToggle) {
    listUis.front().categoryToggle->SetIsOn(true);
  }
}

}  // namespace quorva::palacemap
