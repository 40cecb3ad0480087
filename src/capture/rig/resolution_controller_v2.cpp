/*
 * Decides which part of the screen a capture takes, and lays the interface out around it. The
 * resolution mode and the table mode, which lifts the area into the upper half, both lead to
 * UISizing. That shapes the area, places it, moves the top groups if the table mode has changed,
 * and sizes the bands above and below. GetAreaSize and GetAreaPivot give the rig the area to
 * capture, in the pixels of the video.
 */
#include "capture/rig/resolution_controller_v2.h"

#include "capture/announce.h"
#include "capture/rig/frame_size.h"
#include "platform/base/screen.h"
#include "platform/scene/show.h"
#include "platform/tween/shortcuts.h"

namespace quorva::capture {
namespace {

constexpr float kLayoutSeconds = 0.3f;
constexpr float kFixedAspect = 9.0f / 16;
constexpr Vec2 kCentre(0.5f);

// The pivot comes first, because both the size and the position are applied relative to it.
void PlaceAtOnce(RectTransform& rect, Vec2 pivot, Vec2 size) {
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(Vec2(0));
}

void Glide(Ref<RectTransform> rect, Vec2 size, Vec2 position) {
  TweenSizeDelta(rect, size, kLayoutSeconds);
  TweenAnchoredPosition(rect, position, kLayoutSeconds);
}

void GlideHeight(Ref<RectTransform> band, float height) {
  TweenSizeDelta(band, {band->SizeDelta().x, height}, kLayoutSeconds);
}

/// A group in sight fades out for the move.
void MoveGroup(Ref<CanvasGroup> group, Vec2 position) {
  const Ref<RectTransform> rect = group->GetRectTransform();
  if (!group->Owner()->ActiveInHierarchy()) return void(TweenAnchoredPosition(rect, position, kLayoutSeconds));
  // Both targets are cleared of running tweens, or an earlier move would pull against this one.
  // The new sequence takes 0.4 seconds: 0.15 out, 0.1 to move and 0.15 back in.
  KillTweens(group);
  KillTweens(rect);
  Sequence(group)
      .Append(TweenAlpha(group, 0, 0.15f).SetEase(Ease::InQuad))
      .Append(TweenAnchoredPosition(rect, position, 0.1f))
      .Append(TweenAlpha(group, 1, 0.15f));
}

}  // namespace

// The announcement goes out as the glide starts, so the layout needs another 0.3 seconds to
// settle.
void PhotographingResolutionController_V2::OnResolutionBtnClick(Mode mode) {
  SetResolutionMode(mode);
  Announce(C_Photography::Cb_EndResolutionChange, mode);
}

void PhotographingResolutionController_V2::SetResolutionMode(Mode mode) {
  mode_ = mode;
  UISizing();
  onResolutionChange.Emit(mode);
}

// For a frame of 1080 x 2400, Square gives 1080 x 1080 and FixRatio 1080 x 1920. Both sides stay
// even as long as the frame's are.
Vec2 PhotographingResolutionController_V2::GetAreaSize(float width, float height) const {
  if (mode_ == Mode::Square) return Vec2(std::min(width, height));
  return {width, EvenHeight(width, mode_ == Mode::FixRatio ? kFixedAspect : Screen::Aspect())};
}

Vec2 PhotographingResolutionController_V2::GetAreaPivot() const {
  if (mode_ == Mode::FullScreen) return kCentre;
  if (mode_ != Mode::Square) return Vec2(0);
  const Vec2 screen = uiCanvas->Size();
  const bool isTall = screen.x < screen.y && screen.x * 0.5f + screen.y * 0.1f <= screen.y * 0.5f;
  return isTall ? centerPivot : kCentre;
}

// Takes the table layout back but leaves currentTableMode as it was, so the last choice is not
// forgotten.
void PhotographingResolutionController_V2::Hide_UI() {
  if (isEnabled) PutInForce(false);
}

void PhotographingResolutionController_V2::SetTableUI(bool isTable) {
  currentTableMode = isTable;
  if (isEnabled) PutInForce(isTable);
}

void PhotographingResolutionController_V2::SetEnable(bool isEnable) {
  // Runs before the flag changes: Hide_UI tests the old value, and would do nothing if isEnabled
  // were already false.
  isEnable ? Show_UI() : Hide_UI();
  isEnabled = isEnable;
  StickerFrame->Owner()->SetActive(isEnable);
  uiCanvas->Owner()->SetActive(isEnable);
  SetShown(ResolutionModeBtns, isEnable);
}

void PhotographingResolutionController_V2::PutInForce(bool tableMode) {
  // The old value is kept so that UISizing can tell whether the top groups have to move.
  previousTableMode = std::exchange(isTableMode, tableMode);
  UISizing();
}

Task PhotographingResolutionController_V2::DelayedSizing() {
  // The canvas is measured after the wait, so changes to its size within these three frames are
  // taken in.
  for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
  UISizing();
}

void PhotographingResolutionController_V2::UISizing() {
  const Vec2 screen = uiCanvas->Size();
  RTForUI->SetPivot(kCentre);
  RTForUI->GetComponent<AspectRatioFitter>()->aspectRatio = screen.x / screen.y;

  const Sizes sizes = ShapeArea(screen);
  PlaceArea(screen, sizes);
  // The exchange also marks the change as handled, so a later pass in the same table mode does not
  // fade the groups again.
  if (std::exchange(previousTableMode, isTableMode) != isTableMode) MoveTopGroups(isTableMode ? screen.y / 2 : 0);
  SizeBands(screen.y, sizes.area.y);
}

auto PhotographingResolutionController_V2::ShapeArea(Vec2 screen) -> Sizes {
  const Vec2 sticker = stickerCanvas->Size();
  const auto fit = [this](float aspect, Vec2 pivot) {
    aspectRatioFitter->aspectRatio = aspect;
    aspectRatioFitter->aspectMode = AspectMode::HeightControlsWidth;
    CenterUI->SetPivot(pivot);
  };
  if (mode_ == Mode::FullScreen) {
    fit(screen.x / screen.y, kCentre);
    return {{screen.x, isTableMode ? screen.y / 2 : screen.y}, sticker};
  }
  if (mode_ != Mode::Square) return {{screen.x, 0}, {sticker.x, 0}};

  // The screen counts as tall from 1.2 times its width here, and from 1.25 times for the capture itself.
  const bool isPortrait = screen.x < screen.y;
  const bool isTall = isPortrait && screen.x * 0.5f + screen.x * 0.1f <= screen.y * 0.5f;
  fit(1, isTall ? centerPivot : kCentre);
  // The square's side is the screen's shorter one, the width in portrait and the height otherwise.
  return isPortrait ? Sizes{Vec2(screen.x), Vec2(sticker.x)} : Sizes{Vec2(screen.y), Vec2(sticker.y)};
}

void PhotographingResolutionController_V2::PlaceArea(Vec2 screen, const Sizes& sizes) {
  const Vec2 pivot = CenterUI->Pivot();
  PlaceAtOnce(*StickerFrame, pivot, sizes.frame);
  for (const Ref<RectTransform> rect : AdditionalCenterUIs) PlaceAtOnce(*rect, pivot, {sizes.area.x, sizes.frame.y});

  // Puts the middle of the area a quarter of the screen up. With a height of 2400, a square of
  // 1080 and a pivot of 0.6, that is 600 + 108 = 708 for the pivot. With a centred pivot the
  // correction is zero.
  const Vec2 position(0, isTableMode ? screen.y / 4 - sizes.area.x * (0.5f - pivot.y) : 0);
  Glide(CenterUI, sizes.area, position);
  Glide(RTForUI, isTableMode && mode_ == Mode::FullScreen ? sizes.area : screen, position);
}

void PhotographingResolutionController_V2::MoveTopGroups(float offset) {
  // Offsets count from the stored positions, not the current ones, so repeated moves do not add
  // up. A group without a stored position makes `at` throw.
  for (std::size_t i = 0; i < TopUIGroups.size(); ++i)
    MoveGroup(TopUIGroups[i], topUIsAnchorPos.at(i) - Vec2(0, offset));
}

// The bands fill what the area leaves free. On a height of 2400 with a square of 1080, table mode
// gives 60 above and 1260 below. Without it, a pivot of 0.6 gives dims of 768 and 552. Full screen
// without table mode leaves all four at zero.
void PhotographingResolutionController_V2::SizeBands(float screenHeight, float areaHeight) {
  const float half = screenHeight / 2;
  float topBackground = 0, bottomBackground = 0, topDim = 0, bottomDim = 0;
  if (isTableMode) {
    topBackground = (half - areaHeight) / 2;
    bottomBackground = half + topBackground;
    bottomDim = half;
  } else if (mode_ == Mode::Square) {
    topDim = half - areaHeight * (1 - CenterUI->Pivot().y);
    bottomDim = half - areaHeight * CenterUI->Pivot().y;
  }
  GlideHeight(TopBG, topBackground);
  GlideHeight(BottomBG, bottomBackground);
  GlideHeight(TopDim, topDim);
  GlideHeight(BottomDim, bottomDim);
  // This is the height the glide will end at, not the one it has reached.
  bottomDimH = bottomDim;
}

}  // namespace quorva::capture
