/*
 * Marks landmarks with tappable markers that follow points in the room. The data arrives as a
 * property, and the first Show_UI builds from it one marker and one world anchor for each spot,
 * kept at the same index in two lists. While shown, LateUpdate moves each marker to where its
 * anchor appears on the canvas. A tap changes the selection, restyles the spots involved, passes
 * the description to BugaksanManager and then calls the callback given to Show_UI.
 */
#include "content/sitetour/trail/narration/world_spot_ui_controller.h"

#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "core/bus/native_channel.h"
#include "core/util/bones.h"
#include "core/util/canvas_point.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace quorva::trail {
namespace {

using Bus = core::MessageCustomer_Base;

constexpr float kFadeSeconds = 1;
constexpr float kStyleSeconds = 0.5f;
constexpr float kGrowth = 1.5f;
constexpr float kUnselectedSpacing = -50;

Ref<Transform> Child(Ref<Transform> parent, std::string_view name) {
  const Ref<Transform> child = core::UtilFunctions::RecursiveFindBoneEqual(parent, name);
  // Fails instead of returning null, so callers use the result unchecked. The names are a contract
  // with the template: renaming "Line", "Spot", "NameText" or "SubText" there breaks the build of
  // the markers.
  if (!child) Fail("the spot's template has no \"{}\"", name);
  return child;
}

}  // namespace

void WorldSpotUIController::Awake() {
  canvasRectTrf = GetComponent<RectTransform>();
  canvasGroup = GetComponent<CanvasGroup>();
}

void WorldSpotUIController::OnDestroy() {
  // An anchor that the plane spawner never placed is a root of its own, and would outlive the content.
  for (const Ref<SceneObject>& anchor : spotWorldAnchors) Destroy(anchor);
}

void WorldSpotUIController::ContentMainVOPConvert(const std::string&, const std::string&,
                                                  const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag != UI_VOP_TAG) return;
  // A record of another type is ignored and leaves the earlier data in place.
  if (const auto data = vop.As<Bug_SpotUIPropertyData>()) loadedUIData = data->m_VOPData;
}

void WorldSpotUIController::Show_UI(Callback<void(Bug_SpotInfo)> onSpotClick) {
  if (!loadedUIData) return;
  // The markers are built once. Later calls reuse them and only replace the callback, so data that
  // arrives after the first build does not change them.
  if (!isInit) BuildSpots();
  onSpotBtnClick = std::move(onSpotClick);
  isShowing = true;
  for (const Ref<RectTransform>& spot : spotUIRectTrfs) spot->Owner()->SetActive(true);
  FadeCanvas(true);
}

void WorldSpotUIController::Hide_UI() {
  // LateUpdate stops at once, so the markers stay where they are on the screen while they fade
  // out.
  isShowing = false;
  FadeCanvas(false);
}

void WorldSpotUIController::FadeCanvas(bool shown) {
  if (!canvasGroup) return;
  // Ends a fade that is still running, so that showing and hiding in quick succession do not pull
  // the alpha both ways.
  KillTweens(canvasGroup);
  // Taps are shut off as soon as hiding begins, and turned on again only when a later show has
  // faded in fully.
  if (!shown) canvasGroup->interactable = false;
  Tween fade = TweenAlpha(canvasGroup, shown ? 1.0f : 0.0f, kFadeSeconds);
  if (shown) fade.OnComplete({canvasGroup, [group = canvasGroup] { group->interactable = true; }});
}

void WorldSpotUIController::BuildSpots() {
  for (std::size_t i = 0; i < loadedUIData->spotInfos.size(); ++i) {
    // A copy, so that the index can be set without changing the loaded data. The button's handler
    // keeps its own copy as well.
    Bug_SpotInfo info = loadedUIData->spotInfos[i];
    // Counts from one: the first spot gets 1.
    info.index = static_cast<int>(i) + 1;
    const Ref<SceneObject> marker = Instantiate(loadedUIData->spotBtnPrefab, GetTransform());
    const Ref<Transform> root = marker->GetTransform();
    const Ref<Button> button = marker->GetComponentInChildren<Button>(Inactive::Include);
    if (!button) Fail("the spot's template has no button");
    button->onClick.Connect({this, [this, info] { OnSpotBtnClick(info); }});

    const Ref<RectTransform> line = Child(root, "Line")->Owner()->GetComponent<RectTransform>();
    line->SetSizeDelta({line->SizeDelta().x, info.lineUILength});
    const Ref<RectTransform> buttonRect = button->GetComponent<RectTransform>();
    // Puts the button at the far end of the line. With a length of 200 and a line that starts at
    // 10, the button stands at 210.
    buttonRect->SetAnchoredPosition({0, info.lineUILength + line->AnchoredPosition().y});

    const Ref<Text> nameText = Child(button->GetTransform(), "NameText")->Owner()->GetComponent<Text>();
    const Ref<Text> subText = Child(button->GetTransform(), "SubText")->Owner()->GetComponent<Text>();
    nameText->text = core::GlobalText(info.nameId);
    subText->text = core::GlobalText(info.subTextId);

    const Ref<SceneObject> anchor = SceneObject::Create(info.nameId);
    // Marker and anchor are added together, because LateUpdate pairs them by index alone.
    spotUIRectTrfs.push_back(root->Owner()->GetComponent<RectTransform>());
    spotWorldAnchors.push_back(anchor);

    const Ref<Transform> spot = Child(root, "Spot");
    SpotUIInfo ui{.description = core::GlobalText(info.DescriptionId),
                  .transform = spotUIRectTrfs.back(),
                  .spotImg = spot->Owner()->GetComponent<UiImage>(),
                  .nameText = nameText,
                  .subText = subText,
                  .layoutGroup = spot->Owner()->GetComponent<VerticalLayoutGroup>()};
    // Takes in every image of the marker, inactive ones too; Restyle recolours them all.
    for (const Ref<UiImage>& image : marker->GetComponentsInChildren<UiImage>(Inactive::Include)) {
      ui.imageList.push_back(image);
    }
    const Vec2 size = spot->Owner()->GetComponent<RectTransform>()->SizeDelta();
    // Each pair holds the plain size in x and the selected size in y, not a width and a height: a
    // width of 80 gives {80, 120}.
    ui.xSize = {size.x, kGrowth * size.x};
    ui.ySize = {size.y, kGrowth * size.y};
    // The name id is the key for taps, so it must be unique among the spots; a repeated one would
    // replace the earlier entry.
    spotUIInfos[info.nameId] = ui;

    // Hidden until the loop in Show_UI turns it on.
    marker->SetActive(false);
    Bus::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, anchor);
  }
  isInit = true;
}

void WorldSpotUIController::LateUpdate() {
  if (!isShowing || !canvasRectTrf) return;
  for (std::size_t i = 0; i < spotUIRectTrfs.size() && i < spotWorldAnchors.size(); ++i) {
    // Either one may have been destroyed on its own; the other spots still follow.
    if (!spotUIRectTrfs[i] || !spotWorldAnchors[i]) continue;
    spotUIRectTrfs[i]->SetAnchoredPosition(
        core::UtilFunctions::WorldPosToCanvasPoint(spotWorldAnchors[i]->GetTransform()->Position(), canvasRectTrf));
  }
}

void WorldSpotUIController::OnSpotBtnClick(const Bug_SpotInfo& spotInfo) {
  const auto found = spotUIInfos.find(spotInfo.nameId);
  if (found == spotUIInfos.end()) return;
  // Only one spot is selected at a time. Tapping A selects it, tapping B then turns A off and B
  // on, and tapping B again leaves none selected.
  if (!selectedSpotId.empty() && selectedSpotId != spotInfo.nameId) {
    // The index operator adds no entry here, because `selectedSpotId` is only ever set to an id
    // that was found in the map.
    SpotUIInfo& other = spotUIInfos[selectedSpotId];
    other.isSelected = false;
    Restyle(other);
  }
  SpotUIInfo& info = found->second;
  info.isSelected = !info.isSelected;
  selectedSpotId = info.isSelected ? spotInfo.nameId : "";
  Restyle(info);
  BugaksanManager::Instance()->OnSetActiveDescription(info.isSelected, info.description);
  onSpotBtnClick(spotInfo);
}

// Draws the state held in `isSelected`, so callers change that first. It is not called while
// building, so a marker keeps the template's look until its first change of selection.
void WorldSpotUIController::Restyle(const SpotUIInfo& info) {
  const bool on = info.isSelected;
  if (info.subText) {
    KillTweens(info.subText);
    TweenAlpha(Ref<Graphic>(info.subText), on ? 1.0f : 0.0f, kStyleSeconds).SetEase(Ease::OutQuad);
  }
  if (info.spotImg) {
    const Ref<RectTransform> rect = info.spotImg->GetComponent<RectTransform>();
    // A quick second tap would otherwise leave two tweens pulling the size to different ends.
    KillTweens(rect);
    const Vec2 size = on ? Vec2(info.xSize.y, info.ySize.y) : Vec2(info.xSize.x, info.ySize.x);
    TweenSizeDelta(rect, size, kStyleSeconds).SetEase(Ease::OutQuad);
  }
  if (const Ref<VerticalLayoutGroup> layout = info.layoutGroup) {
    TweenValue(
        layout, [layout] { return layout->spacing; }, [layout](float value) { layout->spacing = value; },
        on ? 0.0f : kUnselectedSpacing, kStyleSeconds);
  }
  // Colours change at once, while the text's alpha, the size and the spacing take half a second.
  for (const Ref<UiImage>& image : info.imageList) {
    if (image) image->color = on ? onBtnColor : offBtnColor;
  }
  if (info.nameText) info.nameText->color = on ? onTextColor : offTextColor;
}

}  // namespace quorva::trail
