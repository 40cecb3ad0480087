/*
 * Builds the palace map's pins, tabs, galleries and detail panels from the records in uiData_ and
 * answers taps on them. Init picks the language, sorts the records into course and information
 * lists, then builds what the enabled tabs need. Pin and button callbacks hold an index, not a
 * record, so the lists they index must stay in step with the objects built from them. A tap
 * refills a panel and its gallery, and short delayed tasks then settle the layout.
 */
#include "content/sitetour/palacemap/contents_manager.h"

#include <algorithm>

#include "content/sitetour/palacemap/map_points.h"
#include "content/sitetour/palacemap/map_widgets.h"
#include "content/sitetour/palacemap/route_lines.h"
#include "core/behaviour/singleton.h"
#include "core/logging/dev_tool.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/texture.h"
#include "platform/scene/show.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"

namespace quorva::palacemap {
namespace {

using Bus = core::MessageCustomer_Base;
constexpr const char* kCategory = "ARMapContentManager";

/// Entry `at` of a list of package data, or a log line and nothing.
template <class T>
const T* Checked(const std::vector<T>& list, int at, std::string_view what) {
  // The result points into the list itself, so it is valid only until that list changes. Callers
  // treat null as an entry to skip, which lets one bad index in the package cost one item and not
  // the whole map.
  if (at >= 0 && at < std::ssize(list)) return &list[at];
  core::DevTool::SystemErrorLog(kCategory, "{} has no entry {} (it has {})", what, at, list.size());
  return nullptr;
}

void SetFontSize(const Ref<Text>& text, const std::vector<int>& sizes, int at, std::string_view what) {
  if (!text) return;
  if (const int* size = Checked(sizes, at, what)) text->fontSize = static_cast<float>(*size);
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->text = value;
}

Ref<SceneObject> MakeCopy(const Ref<SceneObject>& original, Ref<Transform> parent) {
  const Ref<SceneObject> copy = Instantiate(original, parent);
  // Activated by hand, because a copy of an inactive original would start inactive too.
  copy->SetActive(true);
  return copy;
}

/// An empty node that marks a route point.
void MarkRoutePoint(Ref<Transform> parent, Vec3 position) {
  const Ref<SceneObject> marker = SceneObject::Create("drawPos(clone)", parent);
  marker->GetTransform()->SetLocalPosition(position);
}

}  // namespace

void ARMapContentsManager::Awake() {
  core::ClaimInstance(instance_, this, core::ClaimPolicy::LastWins);
  SetShown(bannerScrollRectEx, false);
}

void ARMapContentsManager::Start() {
  SetShown(gpsDim, false);
  if (mainTabOnOff) SetShown(mainTabOnOff->cancelCourse, false);
}

// The result indexes the globalText and font-size lists: 1 for "kr", and 0 for any other answer,
// an empty one included.
int ARMapContentsManager::LanguagePosition() {
  return Bus::SendUniqueEventMessage<std::string>(core::C_Native::Req_U_SystemLanguage) == "kr" ? 1 : 0;
}

bool ARMapContentsManager::TabEnabled(PalaceARMapType type) const {
  // Each tab type owns two neighbouring entries, so type 2 starts at entry 4. The parent of the
  // entry is tested, not the entry itself, so a tab still counts as enabled when that entry alone
  // is switched off.
  const std::size_t entry = 2 * static_cast<std::size_t>(type);
  if (!mainTabOnOff || entry >= mainTabOnOff->tabs.size() || !mainTabOnOff->tabs[entry]) return false;
  const Ref<Transform> holder = mainTabOnOff->tabs[entry]->GetTransform()->Parent();
  return holder && holder->Owner()->ActiveInHierarchy();
}

// Null when the map model is gone, when its list has no slot for this type or when the slot is
// empty. The pin builders then log a line and build nothing.
Ref<Transform> ARMapContentsManager::PinParent(PalaceARMapType type) const {
  const int index = static_cast<int>(type);
  if (!pinManager || index >= std::ssize(pinManager->pointParentList)) return nullptr;
  const Ref<SceneObject> parent = pinManager->pointParentList[index];
  return parent ? parent->GetTransform() : nullptr;
}

void ARMapContentsManager::DestroyAreaChild(Ref<Transform> area) { DestroyAreaChild(area, -1); }

// Clears an area except for the child at idx. The overload above passes -1, which no position
// equals, so it clears everything; CreateCoursePin passes 0 to keep the first child of the course
// parent.
void ARMapContentsManager::DestroyAreaChild(Ref<Transform> area, int idx) {
  if (!area) return;
  const std::vector<Ref<Transform>> children = area->Children();
  for (int i = 0; i < std::ssize(children); ++i) {
    if (i == idx) continue;
    // Hidden at once, so that nothing built in this frame counts it among the area's active children.
    children[i]->Owner()->SetActive(false);
    Destroy(children[i]->Owner());
  }
}

// Building.

void ARMapContentsManager::CaptureTexts() {
  // The record's own texts go in last. With one translation already in the list they land at
  // position 1, which is read for "kr"; with none they land at 0, and position 1 is then out of
  // range, so either language shows the authored texts.
  for (ARMapPhotoZoneInfo& zone : uiData_.PhotoZoneList) {
    zone.globalText.push_back({zone.names, zone.infoTexts, zone.quorvaTitle});
  }
  for (ARMapInfo& info : uiData_.InfoList) {
    info.globalText.push_back({info.names_kr, info.infoTexts, info.hideSubTitleList, info.hideTextList,
                               info.hideAnimalTitle, info.hideAnimalImg, info.quorvaText});
  }
  // A course without translations gets no entry, and GlobalTextChange then leaves its authored
  // texts as they are.
  if (ARMapCourseInfo* course = uiData_.Course ? &*uiData_.Course : nullptr; course && !course->globalText.empty()) {
    course->globalText.push_back(
        {course->palaceTitle, course->contentsNames, course->tabTextList, course->hideTitle_info});
  }
}

// The order of the first steps matters. CaptureTexts must copy the authored texts before
// GlobalTextChange overwrites them, and both must come before the lists are split, because
// coursePropList and infoPropList hold copies of the records and would otherwise keep the texts
// from before the language was chosen.
void ARMapContentsManager::Init() {
  CaptureTexts();
  GlobalTextChange();
  pinManager = PalaceARMapPointManager::Instance();
  pinObj = uiData_.Course ? uiData_.Course->pinObject : nullptr;
  if (!uiData_.Course) core::DevTool::SystemErrorLog(kCategory, "there is no course record: no pin can be built");

  coursePropList.clear();
  infoPropList.clear();
  for (const ARMapInfo& info : uiData_.InfoList) {
    // A record with both flags goes into both lists, so it can have an information pin and also be
    // a stop of a course.
    if (info.isCourse) coursePropList.push_back(info);
    if (info.isInfo) infoPropList.push_back(info);
  }

  if (bannerScrollRectEx && galleryArea) bannerScrollRectEx->content = galleryArea->GetRectTransform();
  if (!pinManager) {
    // The map went with its anchor before its pins were due.
    core::DevTool::SystemErrorLog(kCategory, "the map model is gone: its pins are not built");
  } else {
    drawLine = pinManager->drawLine;
    if (TabEnabled(PalaceARMapType::PhotoZone)) {
      CreatePhotoPin();
      if (uiData_.PhotoZoneList.empty()) {
        core::DevTool::SystemErrorLog(kCategory, "there is no photo zone");
      } else {
        CreateThumbnail(0);
      }
    }
    if (TabEnabled(PalaceARMapType::AnnouncementBuilding)) {
      CreateInfoPin();
      CreateCoursePin(0);
    }
    if (TabEnabled(PalaceARMapType::Amenities)) CreateAmenitiesPin();
  }
  // The course tabs do not depend on the map model and are built even without it; a tap on one
  // then ends in CourseTabFunction's log line.
  if (TabEnabled(PalaceARMapType::RecommendedCourse)) {
    CreateTabs();
    if (courseTabOnOff) courseTabOnOff->FindOnOff();
  }
  if (mainTabOnOff) {
    mainTabOnOff->PinOnOff3D();
    mainTabOnOff->Init(1);
  }
  if (pinManager) {
    pinManager->SelectPoint(1);
    if (pinManager->palcePointManager) pinManager->palcePointManager->ARMapPinAppearance();
  }
  SetShown(coursePinMove, false);
}

void ARMapContentsManager::GlobalTextChange() {
  const int p = LanguagePosition();
  for (ARMapPhotoZoneInfo& zone : uiData_.PhotoZoneList) {
    if (p >= std::ssize(zone.globalText)) continue;  // keeps the authored texts
    const GlobalTextPhotoZone& text = zone.globalText[p];
    zone.infoTexts = text.global_infoTexts;
    zone.names = text.global_names;
    zone.quorvaTitle = text.global_quorvaTitle;
  }
  for (ARMapInfo& info : uiData_.InfoList) {
    if (p >= std::ssize(info.globalText)) continue;
    const GlobalTextInfo& text = info.globalText[p];
    info.infoTexts = text.global_infoTexts;
    info.names_kr = text.global_names;
    info.hideSubTitleList = text.global_hideSubTitleList;
    info.hideTextList = text.global_hideTextList;
    info.hideAnimalTitle = text.global_hideAnimalTitle;
    info.hideAnimalImg = text.global_hideAnimalImg;
    info.quorvaText = text.global_quorvaText;
  }
  if (!uiData_.Course) return;
  ARMapCourseInfo& course = *uiData_.Course;
  if (p < std::ssize(course.globalText)) {
    const GlobalTextCourse& text = course.globalText[p];
    course.palaceTitle = text.palaceTitle;
    course.contentsNames = text.global_contentsNames;
    course.hideTitle_info = text.global_hideTitle_info;
    course.tabTextList = text.global_tabTextList;
  }

  // Each size list is indexed by the same language position as the texts. A list too short for the
  // current language logs a line and leaves that text's size unchanged.
  SetFontSize(quorvaAreaTextPhoto, course.areaTitleFontSizes, p, "areaTitleFontSizes");
  if (quorvaAreaTextInfoArea) {
    SetFontSize(quorvaAreaTextInfoArea->GetComponentInChildren<Text>(Inactive::Include), course.infoAreaFontSizes, p,
                "infoAreaFontSizes");
  }
  SetFontSize(infoTitleArea_kr, course.areaTitleFontSizes, p, "areaTitleFontSizes");
  SetFontSize(infoTextArea, course.areaInfoFontSizes, p, "areaInfoFontSizes");
  SetFontSize(hideTextObj, course.hideTextFontSizes, p, "hideTextFontSizes");
  SetFontSize(photoTextArea, course.photoAreaFontSizes, p, "photoAreaFontSizes");

  if (mainTabOnOff) {
    const std::vector<Ref<SceneObject>>& tabs = mainTabOnOff->tabs;
    // Tab k has entries 2k and 2k + 1, and both get the same title: tab 1 writes to entries 2 and
    // 3. If the count is odd, the last tab has one entry and the bounds test skips the other.
    for (int k = 0; 2 * k < std::ssize(tabs); ++k) {
      const TabText* tab = Checked(course.tabTextList, k, "tabTextList");
      if (!tab) continue;
      for (const int entry : {2 * k, 2 * k + 1}) {
        if (entry >= std::ssize(tabs) || !tabs[entry]) continue;
        SetText(tabs[entry]->GetComponentInChildren<Text>(Inactive::Include), tab->tabTitle);
      }
    }
  }
  SetText(hideTitleText, course.hideTitle_info);
}

// Null means that there is no template, which holds for every later pin as well, so the builders
// stop at the first null.
Ref<SceneObject> ARMapContentsManager::NewPin(Ref<Transform> parent, const std::string& label) {
  if (!pinObj) {
    core::DevTool::SystemErrorLog(kCategory, "there is no pin template");
    return nullptr;
  }
  const Ref<SceneObject> pin = Instantiate(pinObj, parent);
  if (const Ref<WorldText> text = pin->GetComponentInChildren<WorldText>(Inactive::Include)) text->text = label;
  return pin;
}

void ARMapContentsManager::CreatePhotoPin() {
  const Ref<Transform> parent = PinParent(PalaceARMapType::PhotoZone);
  if (!parent) {
    core::DevTool::SystemErrorLog(kCategory,
                                  "The pin parent of the photo zones has been destroyed but is still being accessed.");
    return;
  }
  pinManager->ClearRegistry(PalaceARMapType::PhotoZone);
  pinArea = parent;
  DestroyAreaChild(pinArea);
  for (int n = 0; n < std::ssize(uiData_.PhotoZoneList); ++n) {
    const ARMapPhotoZoneInfo& zone = uiData_.PhotoZoneList[n];
    const Ref<SceneObject> pin = NewPin(pinArea, zone.names);
    if (!pin) break;
    pin->SetName(pin->Name() + std::to_string(n));
    const Ref<PalaceARMapSpritePoint> point = pin->GetComponent<PalaceARMapSpritePoint>();
    if (point) point->defaultSprite = point->unSelectSprite;
    Ref<SceneObject> holder;
    // All of a zone's animals hang under one holder, so a single position, rotation and scale
    // place them together. A zone without animals gets a pin alone, and empty entries in its list
    // are skipped.
    if (!zone.animAnimalList.empty() && animPos) {
      holder = Instantiate(animPos, pinArea);
      for (const AssetRef<Template>& animal : zone.animAnimalList) {
        if (animal) Instantiate(animal, holder->GetTransform());
      }
    }
    pin->GetTransform()->SetLocalPosition(zone.pos);
    if (holder) {
      const Ref<Transform> at = holder->GetTransform();
      at->SetLocalPosition(zone.animPos_position);
      at->SetLocalRotation(Euler(zone.animPos_rotation));
      at->SetLocalScale(zone.animPos_scale);
      if (point) point->animPos = holder;
    }
    // The callback keeps the zone's index and ignores the string it is given, so two zones with
    // the same name still open their own panels.
    pinManager->SetupAction(
        pin, PalaceARMapType::PhotoZone,
        PinAction(Callback<void(const std::string&)>(this, [this, n](const std::string&) { PinClickPhoto(n); })));
  }
  pinArea->Owner()->SetActive(false);
}

// Pin n stands for infoPropList[n], which is what PinClickInfo looks up. The other three builders
// end by hiding their parent; this one leaves the parent's active state alone.
void ARMapContentsManager::CreateInfoPin() {
  const Ref<Transform> parent = PinParent(PalaceARMapType::AnnouncementBuilding);
  if (!parent) {
    core::DevTool::SystemLog(kCategory, "CreateInfoPin Force Stop");
    return;
  }
  pinManager->ClearRegistry(PalaceARMapType::AnnouncementBuilding);
  pinArea = parent;
  DestroyAreaChild(pinArea);
  for (int n = 0; n < std::ssize(infoPropList); ++n) {
    const ARMapInfo& info = infoPropList[n];
    const Ref<SceneObject> pin = NewPin(pinArea, info.names_kr);
    if (!pin) break;
    if (const Ref<PalaceARMapSpritePoint> point = pin->GetComponent<PalaceARMapSpritePoint>()) {
      // The template's default sprite must be saved as the selected one before it is overwritten.
      // The other way round, both states would show the unselected sprite.
      point->selectSprite = point->defaultSprite;
      point->defaultSprite = point->unSelectSprite;
    }
    pin->GetTransform()->SetLocalPosition(info.pos);
    pinManager->SetupAction(
        pin, PalaceARMapType::AnnouncementBuilding,
        PinAction(Callback<void(const std::string&)>(this, [this, n](const std::string&) { PinClickInfo(n); })));
  }
}

// Builds the pins of one course together with the lists that the course view reads.
// coursePropListNumbering, courseTextIdxList and coursePinCloneList share one numbering, so stop n
// is the same place in each. Once the parent is found they are cleared together, before the course
// is looked up, so a bad index leaves them empty and not filled with the last course's stops.
void ARMapContentsManager::CreateCoursePin(int idx) {
  if (!pinManager) return;
  pinManager->ClearRegistry(PalaceARMapType::RecommendedCourse);
  const Ref<Transform> parent = PinParent(PalaceARMapType::RecommendedCourse);
  if (!parent) {
    core::DevTool::SystemErrorLog(kCategory, "there is no pin parent for the courses");
    return;
  }
  pinArea = parent;
  DestroyAreaChild(pinArea, 0);
  courseTextIdxList.clear();
  coursePinCloneList.clear();
  coursePropListNumbering.clear();
  const ContentslList* course = uiData_.Course ? Checked(uiData_.Course->contentsNames, idx, "contentsNames") : nullptr;
  if (!course) {
    pinArea->Owner()->SetActive(false);
    return;
  }
  // Stops are numbered in the order of the records, not in the order in which the course names
  // them. With records A, B, C and a course of C, A, stop 0 is A and stop 1 is C.
  // CreateContentsButtons maps the names back to these numbers.
  for (const ARMapInfo& info : coursePropList) {
    for (const std::string& name : course->contentsNameList) {
      if (info.names_kr == name) coursePropListNumbering.push_back(info);
    }
  }
  if (coursePropListNumbering.empty()) {
    core::DevTool::SystemErrorLog(kCategory, "no record is a stop of course {}", idx);
  }
  for (int n = 0; n < std::ssize(coursePropListNumbering); ++n) {
    const ARMapInfo& stop = coursePropListNumbering[n];
    const Ref<SceneObject> pin = NewPin(pinArea, stop.names_kr);
    if (!pin) break;
    const Ref<PalaceARMapSpritePoint> point = pin->GetComponent<PalaceARMapSpritePoint>();
    if (point) {
      point->selectSprite = point->defaultSprite;
      point->defaultSprite = point->unSelectSprite;
    }
    pin->GetTransform()->SetLocalPosition(stop.pos);
    courseTextIdxList.push_back({n, stop.names_kr, stop.drawCourseList});
    pinManager->SetupAction(
        pin, PalaceARMapType::RecommendedCourse,
        PinAction(Callback<void(const std::string&)>(this, [this, n](const std::string&) { PinClickCourse(n); })));
    // Pushed even when the pin has no sprite point, since skipping it would shift the numbers of
    // the stops that follow.
    coursePinCloneList.push_back(point);
  }
  pinArea->Owner()->SetActive(false);
}

void ARMapContentsManager::CreateAmenitiesPin() {
  const Ref<Transform> parent = PinParent(PalaceARMapType::Amenities);
  if (!parent) {
    core::DevTool::SystemErrorLog(kCategory, "there is no pin parent for the amenities");
    return;
  }
  pinManager->ClearRegistry(PalaceARMapType::Amenities);
  pinArea = parent;
  DestroyAreaChild(pinArea);
  // The labels number the icons across all groups. With groups of 3 and 2 icons, c is 1 for the
  // first, giving dumy1 to dumy3, and 4 for the second, giving dumy4 and dumy5.
  int c = 1;
  for (const AmenitiesList& group : uiData_.AmenitiesList) {
    for (int i = 0; i < std::ssize(group.iconList); ++i) {
      const Ref<SceneObject> pin = NewPin(pinArea, fmt::format("dumy{}", c + i));
      if (!pin) return;
      const Ref<PalaceARMapSpritePoint> point = pin->GetComponent<PalaceARMapSpritePoint>();
      if (const Ref<WorldText> label = pin->GetComponentInChildren<WorldText>(Inactive::Include)) {
        label->color = Color::Clear();  // amenity labels are keys only
      }
      if (point) point->defaultSprite = group.iconList[i];
      // Amenity pins only mark a place: their sphere collider is off, and the action registered
      // for them below does nothing.
      if (const Ref<SphereCollider> collider = pin->GetComponent<SphereCollider>()) collider->SetEnabled(false);
      const Ref<Transform> at = pin->GetTransform();
      at->SetLocalPosition(group.pos);
      at->SetLocalScale(Vec3(0.3f));
      if (point && point->selectIcon && group.meshShape) {
        if (const Ref<MeshFilter> filter = point->selectIcon->GetComponent<MeshFilter>()) {
          filter->SetSharedMesh(group.meshShape);
        }
      }
      pinManager->SetupAction(pin, PalaceARMapType::Amenities, [](const std::string&) {});
      // The first icon's pin becomes the parent of the rest of its group. Icons 1 and 2 therefore
      // sit 0.5 and 1.0 along x in that pin's own space, and a local scale of 1 is right for them
      // because they inherit its 0.3.
      if (i == 0) {
        pinArea = at;
        if (amenitiesEffect) {
          const Ref<SceneObject> effect = MakeCopy(amenitiesEffect, at->Parent());
          effect->GetTransform()->SetLocalPosition(group.pos);
          effect->GetTransform()->SetLocalScale(Vec3(0.3f));
          if (effect->GetTransform()->ChildCount() > 0) {
            effect->GetTransform()->Child(0)->SetLocalPosition(group.effectPos);
          }
        }
      } else {
        at->SetLocalRotation(Quat(1, 0, 0, 0));
        at->SetLocalPosition({0.5f * static_cast<float>(i), 0, 0});
        at->SetLocalScale(Vec3(1));
        if (point) point->pinScale = Vec3(1);
      }
    }
    // Without this step back, the next group's first pin would be made under this group's first
    // pin and take on its position and scale.
    pinArea = parent;
    c += static_cast<int>(group.iconList.size());
  }
  pinArea->Owner()->SetActive(false);
}

void ARMapContentsManager::CreateTabs() {
  DestroyAreaChild(contentsTabArea);
  if (!uiData_.Course || !contentsTabObj) return;
  const std::vector<ContentslList>& courses = uiData_.Course->contentsNames;
  for (int n = 0; n < std::ssize(courses); ++n) {
    const Ref<SceneObject> tab = MakeCopy(contentsTabObj, contentsTabArea);
    const std::vector<Ref<Text>> labels = tab->GetComponentsInChildren<Text>(Inactive::Include);
    for (int l = 0; l < 2 && l < std::ssize(labels); ++l) {
      labels[l]->text = courses[n].tabNames;
      labels[l]->fontSize = 40;
    }
    if (labels.empty()) continue;
    if (const Ref<Button> button = labels[0]->GetComponentInParent<Button>()) {
      button->onClick.Connect(this, [this, n] { CourseTabFunction(n); });
    }
  }
}

// The detail panels.

void ARMapContentsManager::PinClickPhoto(int n) {
  // Tested before anything moves, so a bad index leaves the panel and its contents as they were.
  if (!Checked(uiData_.PhotoZoneList, n, "PhotoZoneList")) return;
  photoPinMove->UpPanel();
  CreateThumbnail(n);
  PhotoTextRefresh(n);
  if (photoContent) photoContent->Init();
  GalleryChange(0);
  StartTask(PhotoFitterRefresh());
  if (bannerPagination && bannerPagination->Strip()) bannerPagination->Strip()->ResetPanelPositions();
}

void ARMapContentsManager::CreateThumbnail(int idx) {
  if (!galleryArea) return;
  DestroyAreaChild(galleryArea->GetTransform());
  // The old thumbnails are already gone by now, so a bad index leaves the gallery empty and not
  // showing another zone's pictures.
  const ARMapPhotoZoneInfo* zone = Checked(uiData_.PhotoZoneList, idx, "PhotoZoneList");
  if (!zone || !thumnailPrefab_photo) return;
  for (int i = 0; i < std::ssize(zone->imgList); ++i) {
    const Ref<SceneObject> thumbnail = MakeCopy(thumnailPrefab_photo, galleryArea->GetTransform());
    const float w = galleryArea->GetRectTransform()->Size().x;
    // Sized so that three cells and the two gaps between them fit the width: at a width of 1080
    // and a spacing of 12 a cell is 360 - 12 = 348, and 3 × 348 + 2 × 12 = 1068.
    galleryArea->cellSize = Vec2(w / 3 - galleryArea->spacing.x);
    if (const Ref<RawImage> image = thumbnail->GetComponentInChildren<RawImage>(Inactive::Include)) {
      image->texture = zone->imgList[i];
    }
    if (const Ref<Button> button = thumbnail->GetComponentInChildren<Button>(Inactive::Include)) {
      button->onClick.Connect(this, [this, i] {
        if (arMapInspectScreenController) arMapInspectScreenController->Open(i);
      });
    }
  }
}

void ARMapContentsManager::PhotoTextRefresh(int idx) {
  const ARMapPhotoZoneInfo* zone = Checked(uiData_.PhotoZoneList, idx, "PhotoZoneList");
  if (!zone) return;
  SetText(photoTitleArea, zone->names);
  SetText(photoTextArea, zone->infoTexts);
  SetText(quorvaAreaTextPhoto, zone->quorvaTitle);
}

void ARMapContentsManager::PinClickInfo(int n) {
  const ARMapInfo* found = Checked(infoPropList, n, "the information records");
  if (!found) return;
  // Copied because the pointer leads into infoPropList and would dangle if that list were rebuilt
  // while the record is still in use.
  const ARMapInfo info = *found;
  SetShown(bannerScrollRectEx, true);
  infoPinMove->UpPanel();
  coursePinMove->DownPanel(true);
  CourseInfoTextRefresh(info);
  if (infoContent) infoContent->Init();
  CreateThumbnailBnner(info);
  GalleryChange(1);
  StartTask(InfoFitterRefresh());
  StartTask(DelayResetPosition());
}

// A stop opens the same panel as an information pin and lowers the course panel. n follows the
// numbering of the latest CreateCoursePin, so the pins and coursePropListNumbering must be rebuilt
// together.
void ARMapContentsManager::PinClickCourse(int n) {
  const ARMapInfo* found = Checked(coursePropListNumbering, n, "the stops");
  if (!found) return;
  const ARMapInfo stop = *found;
  SetShown(bannerScrollRectEx, true);
  infoPinMove->UpPanel();
  coursePinMove->DownPanel(true);
  CourseInfoTextRefresh(stop);
  if (infoContent) infoContent->Init();
  CreateThumbnailBnner(stop);
  GalleryChange(1);
  SetShown(infoPinMove, true);
  StartTask(InfoFitterRefresh());
}

// Information pins, course stops and step buttons all fill this one panel. The optional sections
// are therefore emptied or hidden first and then shown only if the record has them; otherwise a
// record without an animal would keep the last one's picture.
void ARMapContentsManager::CourseInfoTextRefresh(const ARMapInfo& infoProp) {
  DestroyAreaChild(hideInfoArea);
  if (hideTitleText && hideTitleText->GetTransform()->Parent()) {
    hideTitleText->GetTransform()->Parent()->Owner()->SetActive(false);
  }
  SetShown(hideAnimalTitle, false);
  SetShown(hideAnimalArea, false);
  SetShown(quorvaAreaTextInfoArea, false);
  SetText(infoTitleArea_kr, infoProp.names_kr);
  SetText(infoTitleArea_han, infoProp.names_han);
  SetText(infoTextArea, infoProp.infoTexts);

  if (!infoProp.hideSubTitleList.empty() && hideSubTitleObj && hideTextObj) {
    if (hideTitleText->GetTransform()->Parent()) hideTitleText->GetTransform()->Parent()->Owner()->SetActive(true);
    for (int i = 0; i < std::ssize(infoProp.hideSubTitleList); ++i) {
      const Ref<SceneObject> subtitle = MakeCopy(hideSubTitleObj, hideInfoArea);
      SetText(subtitle->GetComponentInChildren<Text>(Inactive::Include), infoProp.hideSubTitleList[i]);
      // Subtitle i belongs to paragraph i. With three subtitles and two paragraphs, the third
      // subtitle logs a line and stands alone.
      const std::string* paragraph = Checked(infoProp.hideTextList, i, "hideTextList");
      if (!paragraph) continue;
      const Ref<SceneObject> text = MakeCopy(hideTextObj->Owner(), hideInfoArea);
      SetText(text->GetComponent<Text>(), *paragraph);
    }
  }
  if (!infoProp.quorvaText.empty()) {
    if (!infoProp.hideAnimalImg) {
      core::DevTool::SystemErrorLog(kCategory, "{} has a hidden animal without its picture", infoProp.names_kr);
    } else if (hideAnimalArea) {
      SetShown(hideAnimalArea, true);
      SetShown(hideAnimalTitle, true);
      hideAnimalArea->texture = infoProp.hideAnimalImg;
      const AssetRef<Texture>& picture = infoProp.hideAnimalImg;
      if (const Ref<AspectRatioFitter> fitter = hideAnimalArea->GetComponent<AspectRatioFitter>()) {
        // The cast comes before the division, so a picture of 400 by 300 gives 1.33 and not the 1
        // of whole-number division. A height of zero keeps the fitter's old ratio.
        if (picture->Height() > 0) fitter->aspectRatio = static_cast<float>(picture->Width()) / picture->Height();
      }
      SetText(hideAnimalTitle, infoProp.hideAnimalTitle);
    }
  }
  if (infoContent) {
    // Switched off and on and then laid out again, so that the panel's size follows the sections
    // just added or hidden. InfoFitterRefresh repeats the work for the fitter a little later.
    infoContent->Owner()->SetActive(false);
    infoContent->Owner()->SetActive(true);
    RebuildLayout(infoContent->GetTransform());
  }
  StartTask(InfoFitterRefresh());
}

Ref<SceneObject> ARMapContentsManager::NewBanner(const AssetRef<Texture>& texture, int i) {
  const Ref<SceneObject> banner = MakeCopy(thumnailPrefab_banner, galleryAreaBannerClone->GetTransform());
  if (const Ref<RawImage> image = banner->GetComponentInChildren<RawImage>(Inactive::Include)) {
    image->texture = texture;
  }
  if (const Ref<Button> button = banner->GetComponentInChildren<Button>(Inactive::Include)) {
    button->onClick.Connect(this, [this, i] {
      if (arMapInspectScreenController) arMapInspectScreenController->Open(i);
    });
  }
  return banner;
}

// Replaces the whole strip with a fresh copy of the template and makes that copy the scroll view's
// content. The old strip is hidden as well as destroyed, so it cannot show beside the new one in
// the meantime. With fitBanners, the picture banners are also collected for CoSetBannerSize.
void ARMapContentsManager::FillStrip(const ARMapInfo& infoProp, int& i, bool fitBanners) {
  if (galleryAreaBannerClone) {
    galleryAreaBannerClone->SetActive(false);
    Destroy(galleryAreaBannerClone);
  }
  galleryAreaBannerClone = MakeCopy(galleryAreaBanner, viewportRT);
  if (bannerScrollRectEx) bannerScrollRectEx->content = galleryAreaBannerClone->GetComponent<RectTransform>();
  if (!thumnailPrefab_banner) return;

  // i counts the banners really made, videos first, and is what each one passes to Open. With two
  // videos, one of them lacking a url, and two pictures, the banners get 0, 1 and 2; a skipped
  // entry leaves no gap.
  for (int v = 0; v < std::ssize(infoProp.bannerVideoImgList); ++v) {
    const std::string* url = Checked(infoProp.url, v, infoProp.names_kr + "'s url");
    if (!url) continue;
    const Ref<SceneObject> banner = NewBanner(infoProp.bannerVideoImgList[v], i++);
    const Ref<ARThumbNailProperty> thumbnail = banner->GetOrAddComponent<ARThumbNailProperty>();
    thumbnail->url = *url;
    thumbnail->isVideo = true;
  }
  if (fitBanners) {
    bannerImgList.clear();
    maxHeightImage = nullptr;  // the old strip's banner goes with it
  }
  int m = 0;
  for (const AssetRef<Texture>& texture : infoProp.bannerLists) {
    if (!texture) continue;
    const Ref<SceneObject> banner = NewBanner(texture, i++);
    if (banner->GetTransform()->ChildCount() > 1) banner->GetTransform()->Child(1)->Owner()->SetActive(false);
    if (!fitBanners) continue;
    const Ref<AspectRatioFitter> fitter = banner->AddComponent<AspectRatioFitter>();
    fitter->aspectMode = AspectMode::WidthControlsHeight;
    // The width is given and the height follows from the ratio: a texture of 800 by 400 gives 2,
    // so a banner 1000 wide becomes 500 high. A texture without height falls back to a square.
    fitter->aspectRatio = texture->Height() > 0 ? static_cast<float>(texture->Width()) / texture->Height() : 1.0f;
    const Ref<RectTransform> rect = banner->GetComponent<RectTransform>();
    bannerImgList.push_back(rect);
    // The strict comparison keeps the first of equals: texture heights of 600, 900 and 900 choose
    // the second banner.
    if (texture->Height() > m) {
      m = texture->Height();
      maxHeightImage = rect;
    }
  }
}

void ARMapContentsManager::CreateThumbnailBnner(const ARMapInfo& infoProp) {
  int i = 0;
  FillStrip(infoProp, i, true);
  if (bannerPagination) bannerPagination->Init();
  StartTask(CoSetBannerSize());
}

// Fills the strip without fitting, so the banners get no ratio fitter and no CoSetBannerSize task
// is started for them.
void ARMapContentsManager::CreateCourseThumbnailBnner(int idx) {
  const ARMapInfo* stop = Checked(coursePropListNumbering, idx, "the stops");
  if (!stop) return;
  int i = 0;
  FillStrip(*stop, i, false);
  if (bannerPagination) bannerPagination->Init();
}

// Open receives only a position, so the inspect screen must be told which container it counts in:
// 0 is the photo grid, 1 the banner strip. FillStrip makes a new strip object each time, so this
// has to be called after it, or the screen would hold the destroyed one.
void ARMapContentsManager::GalleryChange(int idx) {
  if (!arMapInspectScreenController) return;
  if (idx == 0 && galleryArea) arMapInspectScreenController->galleryArea = galleryArea->Owner();
  if (idx == 1) arMapInspectScreenController->galleryArea = galleryAreaBannerClone;
}

Task ARMapContentsManager::CoSetBannerSize() {
  if (!maxHeightImage) co_return;
  // The banner heights come from the layout, so they are read only after a frame has ended. Giving
  // the banners a new width changes their heights again, hence the second wait and second reading.
  // The references are tested after each wait because another tap may have replaced the strip.
  co_await EndOfFrame();
  if (!maxHeightImage || !eventBanner) co_return;
  eventBanner->SetSize({eventBanner->Size().x, maxHeightImage->Size().y});
  for (const Ref<RectTransform>& rect : bannerImgList) {
    if (rect) rect->SetSize({eventBanner->Size().x, rect->Size().y});
  }
  co_await EndOfFrame();
  if (!maxHeightImage || !eventBanner) co_return;
  eventBanner->SetSize({eventBanner->Size().x, maxHeightImage->Size().y});
  RebuildLayout(eventBanner);
}

Task ARMapContentsManager::PhotoFitterRefresh() {
  co_await Seconds(0.1f);
  if (!photoContentFit) co_return;
  // Disabling and enabling the fitter makes it measure again, now that the texts set by the tap
  // have had time to be laid out.
  photoContentFit->SetEnabled(false);
  photoContentFit->SetEnabled(true);
}

// As for the photo panel, but with the fitter left off for a further 0.1 seconds. The fitter is
// tested after each wait, since the panel may have gone by then.
Task ARMapContentsManager::InfoFitterRefresh() {
  co_await Seconds(0.1f);
  if (infoContentFit) infoContentFit->SetEnabled(false);
  co_await Seconds(0.1f);
  if (infoContentFit) infoContentFit->SetEnabled(true);
}

Task ARMapContentsManager::DelayResetPosition() {
  // PinClickInfo has already called Init once; the short wait puts this second call after the new
  // banner strip has been built.
  co_await Seconds(0.001f);
  if (infoContent) infoContent->Init();
}

// The course view.

void ARMapContentsManager::CourseTabFunction(int n) {
  if (!pinManager) {
    core::DevTool::SystemErrorLog(kCategory, "the map model is gone");
    return;
  }
  // CreateCoursePin must come first, because CreateContentsButtons reads the stop lists and the
  // pins' positions from it. That call in turn fills drawLine->Points before OnStartDrawLine runs.
  // The course parent is shown afterwards, since CreateCoursePin leaves it hidden.
  CreateCoursePin(n);
  CreateContentsButtons(n);
  if (courseTabOnOff) courseTabOnOff->OnOffTabs(n);
  if (drawLine) {
    if (const Ref<LineRendererSample> sample = drawLine->GetComponent<LineRendererSample>()) {
      sample->OnStartDrawLine(n);
    }
  }
  if (courseContent) courseContent->Init();
  if (const Ref<Transform> parent = PinParent(PalaceARMapType::RecommendedCourse)) {
    parent->Owner()->SetActive(true);
  }
  if (drawLine) drawLine->ChangeLineMaterial(true);
  if (pinManager->palcePointManager) pinManager->palcePointManager->ARMapPinAppearance();
}

void ARMapContentsManager::CreateContentsButtons(int idx) {
  DestroyAreaChild(contentsButtonArea);
  std::vector<Vec3> points;
  if (drawLine) drawLine->Points.clear();
  const ContentslList* course = uiData_.Course ? Checked(uiData_.Course->contentsNames, idx, "contentsNames") : nullptr;
  if (!course || !contentsButtonObj) return;
  const Ref<Transform> courseParent = PinParent(PalaceARMapType::RecommendedCourse);
  const Ref<Transform> photoParent = PinParent(PalaceARMapType::PhotoZone);
  const std::vector<std::string>& names = course->contentsNameList;
  for (int b = 0; b < std::ssize(names); ++b) {
    const std::string& s = names[b];
    const Ref<SceneObject> button = MakeCopy(contentsButtonObj, contentsButtonArea);
    if (const Ref<Text> label = button->GetComponentInChildren<Text>(Inactive::Include)) {
      label->fontSize = 45;
      label->text = s;
    }
    // k is the stop's number, not the button's place. For the course C, A over the records A, B,
    // C, button 0 reads C and gets k = 1, so its tap and its route point both belong to C. If a
    // name occurs twice among the stops, the later one is taken.
    int k = 0;
    for (const CourseTextIdx& stop : courseTextIdxList) {
      if (stop.name_course == s) k = stop.idx;
    }
    if (const Ref<Button> click = button->GetComponent<Button>()) {
      click->onClick.Connect(this, [this, k] { StepAction(k); });
    }
    if (k < std::ssize(coursePinCloneList) && coursePinCloneList[k] && courseParent) {
      const Vec3 p = coursePinCloneList[k]->GetTransform()->LocalPosition();
      // The pin's own height is dropped and -0.2 used for each stop, so that these points of the
      // route lie level whatever the heights of their pins.
      MarkRoutePoint(courseParent, {p.x, -0.2f, p.z});
      points.push_back({p.x, -0.2f, p.z});
    } else {
      core::DevTool::SystemErrorLog(kCategory, "course {} has no stop {} for \"{}\"", idx, k, s);
    }
    // A stop keeps its waypoints by course, and those of entry idx follow the stop's own point. A
    // stop with two entries adds none for course 2, and the route then runs straight on to the
    // next stop.
    if (k < std::ssize(courseTextIdxList) && std::ssize(courseTextIdxList[k].drawPosList) > idx && photoParent) {
      for (const Vec3& w : courseTextIdxList[k].drawPosList[idx].drawPosList) {
        MarkRoutePoint(photoParent, w);
        points.push_back(w);
      }
    }

    if (button->GetTransform()->ChildCount() == 0) continue;
    const Ref<Transform> connectors = button->GetTransform()->Child(0);
    const std::vector<Ref<RawImage>> r = connectors->GetComponentsInChildren<RawImage>(Inactive::Include);
    const std::vector<Ref<UiImage>> images = connectors->GetComponentsInChildren<UiImage>(Inactive::Include);
    // A position past the end is ignored, so a button template with fewer connector pictures still
    // works. Which pictures go depends on whether the button is first, last or between; a course
    // with a single stop counts as first.
    const auto hide = [&](auto list, int at) {
      if (at < std::ssize(list)) list[at]->Owner()->SetActive(false);
    };
    if (b == 0) {
      hide(r, 1);
      hide(r, 2);
    } else if (b == std::ssize(names) - 1) {
      hide(images, 1);
      hide(r, 1);
      hide(r, 0);
    } else {
      hide(images, 1);
      hide(r, 0);
      hide(r, 2);
    }
  }
  // The points were gathered from the first stop to the last and are stored the other way round:
  // stop 0, waypoint, stop 1 becomes stop 1, waypoint, stop 0.
  std::ranges::reverse(points);
  if (drawLine) drawLine->Points = std::move(points);
}

void ARMapContentsManager::StepAction(int k) {
  // Cleared first, so that UpPanel finds the same flag whether the panel was down or already up
  // for another stop.
  infoPinMove->isUp = false;
  infoPinMove->UpPanel();
  coursePinMove->DownPanel(true);
  CreateCourseThumbnailBnner(k);
  GalleryChange(1);
  const ARMapInfo* stop = Checked(coursePropListNumbering, k, "the stops");
  if (!stop) return;
  CourseInfoTextRefresh(ARMapInfo(*stop));
  if (infoContent) infoContent->Init();
  StartTask(InfoFitterRefresh());
  // The tap came from a list button and not from the map, so the matching pin is selected here by
  // the same stop number.
  if (pinManager && k < std::ssize(coursePinCloneList)) pinManager->SelectPointWithPoint(coursePinCloneList[k]);
}

}  // namespace quorva::palacemap
