/*
 * Lays out panels along an axis and moves the content until a chosen panel sits at the viewport's
 * centre. `Setup` gathers and measures the panels; from then on `Update` drives everything.
 * Pointer handlers only record the press, drag, speed and direction, which `Update` reads to
 * choose between coasting, selecting and snapping. `GoToPanel` sets the target and the `selected`
 * flag, and later frames ease the content towards it. `currentPanel` follows only on arrival, or
 * at once when the strip jumps to its starting panel. Adding and removing panels end in a new
 * `Setup`.
 */
#include "core/ui/scroll_snap/corvanel_custom.h"

#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/ui/canvas_group.h"

namespace quorva::core {
namespace {

// Compared for equality: a different negative number would act as a threshold that every speed
// exceeds.
constexpr float kNoThreshold = -1;
constexpr float kArrivalFraction = 0.1f;  // Of a panel's width.
constexpr int kStepBackFromRemovedEnd = 10;

Vec2 ScreenOverReference(const CanvasScaler& scaler) {
  return Vec2(Screen::Width(), Screen::Height()) / scaler.referenceResolution;
}

// `last` is itself allowed: `Add` passes the panel count, so that a panel can go behind the last
// one, while `Remove` passes the count less one.
bool AcceptIndex(int index, int last) {
  const bool valid = index >= 0 && index <= last;
  if (!valid) LogError("<b>[Corvanel]</b> Index must be an integer from 0 to {}.", last);
  return valid;
}

}  // namespace

void CorvanelCustom::Awake() {
  currentContentNum = static_cast<int>(ActiveChildren().size());
  Validate();
  Setup(true, false);
}

bool CorvanelCustom::Validate() {
  if (pagination) {
    numberOfToggles = currentContentNum;
    LogInfo("Validate: {}", numberOfToggles);
  }
  return true;
}

// The order matters. `MeasureCycle` needs the canvas found by `MatchCanvasToCamera` and the panels
// already laid out, layout needs the final `size`, and the jump reads both the panel positions and
// the scroll axes set here.
void CorvanelCustom::Setup(bool updatePosition, bool targetPanelInit) {
  std::vector<Ref<SceneObject>> children = ActiveChildren();
  currentContentNum = static_cast<int>(children.size());
  if (targetPanelInit) targetPanel = 0;
  // The count is already 0 here, which makes `Update` return early and the pointer handlers ignore
  // input.
  if (children.empty()) return;
  LogInfo("Setup: {}", currentContentNum);
  panels = std::move(children);

  MatchCanvasToCamera();
  const bool fixed = movementType == MovementType::Fixed;
  GetScrollRect()->horizontal = !fixed || MainAxis() == kHorizontal;
  GetScrollRect()->vertical = !fixed || MainAxis() == kVertical;
  if (sizeControl == SizeControl::Fit) size = GetRectTransform()->Size();
  if (fixed && automaticallyLayout) LayOutPanels();
  if (fixed && infinitelyScroll) MeasureCycle();
  if (updatePosition) JumpToStartingPanel();

  if (previousButton) previousButton->onClick.Connect(this, &CorvanelCustom::GoToPreviousPanel);
  if (nextButton) nextButton->onClick.Connect(this, &CorvanelCustom::GoToNextPanel);
  if (pagination) ConnectPagination();
}

// Does nothing if a panel of the last `Setup` has since been destroyed. It reuses the `size` and
// the wrap cycle measured then, and connects no listeners.
void CorvanelCustom::ResetPanelPositions() {
  const bool alive = std::ranges::all_of(panels, [](const Ref<SceneObject>& panel) { return bool(panel); });
  if (currentContentNum == 0 || !alive) return;
  // Leftover velocity would carry the content away from the panel it is about to be put on.
  GetScrollRect()->StopMovement();
  if (movementType == MovementType::Fixed && automaticallyLayout) LayOutPanels();
  JumpToStartingPanel();
}

std::vector<Ref<SceneObject>> CorvanelCustom::ActiveChildren() const {
  std::vector<Ref<SceneObject>> active;
  for (const Ref<Transform> child : Content()->Children()) {
    if (child->Owner()->ActiveSelf()) active.push_back(child->Owner());
  }
  return active;
}

/// Puts a camera's canvas where one of its units is one unit of the world, in which displacements are measured.
void CorvanelCustom::MatchCanvasToCamera() {
  canvas = GetComponentInParent<Canvas>();
  const Ref<Camera> camera = canvas->worldCamera;
  if (canvas->renderMode != RenderMode::ScreenSpaceCamera || !camera) return;
  // Half the canvas height over the tangent of half the view angle: a height of 1000 and an angle
  // of 90 degrees give a distance of 500.
  canvas->planeDistance = canvas->GetRectTransform()->Size().y / 2 / std::tan(camera->fieldOfView / 2 * kDegToRad);
  // A canvas beyond the far plane would be clipped, so the plane is moved out to the next whole
  // number.
  if (camera->farClipPlane < canvas->planeDistance) camera->farClipPlane = std::ceil(canvas->planeDistance);
}

void CorvanelCustom::LayOutPanels() {
  const Axis axis = MainAxis();
  Vec2 anchor(0.5f);
  anchor[axis] = 0;
  // Distance between neighbouring centres. With a width of 400 and a spacing of 0.25 it is 500, so
  // the centres lie at 200, 700 and 1200.
  const float pitch = (automaticLayoutSpacing + 1) * size[axis];
  for (int i = 0; i < currentContentNum; ++i) {
    const Ref<RectTransform> panel = PanelRect(i);
    Vec2 position;
    position[axis] = size[axis] / 2 + pitch * i;
    panel->SetAnchors(anchor, anchor);
    // Equal margins on opposite sides leave the pivot at 0.5; a larger left margin lowers it,
    // which shifts the panel to the right.
    panel->SetPivot(0.5f + (Margins() / 2.0f - Vec2(leftMargin, bottomMargin)) / size);
    panel->SetSizeDelta(size - Margins());
    panel->SetAnchoredPosition(position);
  }

  Vec2 extent = size;
  // Spacing lies only between panels, so the one after the last is taken off: three panels of 400
  // at a pitch of 500 give 1400.
  extent[axis] = pitch * currentContentNum - automaticLayoutSpacing * size[axis];
  Content()->SetAnchors(anchor, anchor);
  Content()->SetPivot(anchor);
  Content()->SetSizeDelta(extent);
}

void CorvanelCustom::MeasureCycle() {
  // A wrapping strip can travel on in one direction, so the scroll view must not hold the content
  // within bounds.
  GetScrollRect()->movementType = ScrollMovement::Unrestricted;
  const Ref<RectTransform> first = PanelRect(0);
  const Ref<RectTransform> last = PanelRect(currentContentNum - 1);
  // Centre distance plus half of each end panel gives the length from edge to edge. For centres at
  // 200 and 1200 and widths of 400 that is 1400; an end spacing of 0.25 adds 100, and the cycle of
  // 1500 then keeps the pitch of 500 across the wrap point.
  contentSize = Vec2(last->LocalPosition() - first->LocalPosition()) + (last->Size() + first->Size()) / 2.0f;
  contentSize[MainAxis()] += (infiniteScrollingEndSpacing * size + Margins())[MainAxis()];
  canvasScaler = canvas->GetComponent<CanvasScaler>();
  if (canvasScaler) contentSize *= ScreenOverReference(*canvasScaler);
}

void CorvanelCustom::JumpToStartingPanel() {
  LogInfo("startingPanel: {}", startingPanel);
  // All three indices move together, so the jump does not count as an arrival and raises no change
  // event.
  nearestPanel = targetPanel = currentPanel = ClampIndex(startingPanel);
  Content()->SetAnchoredPosition(ContentPositionFor(targetPanel));
}

void CorvanelCustom::ConnectPagination() {
  const std::vector<Ref<Transform>> dots = pagination->GetTransform()->Children();
  for (const Ref<Transform> dot : dots) dot->Owner()->SetActive(false);
  numberOfToggles = currentContentNum;
  // Sized by the panels, not the dots: a panel without a dot keeps a null entry, and surplus dots
  // stay inactive.
  toggles.assign(numberOfToggles, nullptr);
  for (int i = 0; i < numberOfToggles && i < std::ssize(dots); ++i) {
    const Ref<Toggle> toggle = toggles[i] = dots[i]->GetComponent<Toggle>();
    dots[i]->Owner()->SetActive(true);
    if (!toggle) continue;
    toggle->SetIsOn(i == ClampIndex(startingPanel));
    toggle->interactable = i != ClampIndex(targetPanel);
    toggle->onValueChanged.Connect(this, [this, i](bool on) {
      // Turning off is ignored, since the toggle of the panel being left is switched off during a
      // selection.
      if (on && toggleNavigation) GoToPanel(i);
    });
  }
}

// Snapping moves the content first, wrapping then corrects the panels, and the effects see the
// positions that result.
void CorvanelCustom::Update() {
  if (currentContentNum == 0) return;
  SelectAndSnap();
  if (infinitelyScroll) WrapPanels();
  ApplyTransitionEffects();
  FollowSwipeSetting();
}

// Waits while the pointer is down or dragging. Coasting is tested before `selected`, so even a
// chosen target waits until the speed falls to the threshold. With a minimum of 100, a release at
// 60 that leaves the current panel nearest goes back to it; with the default of 0, any release
// counts as a swipe.
void CorvanelCustom::SelectAndSnap() {
  if (dragging || pressing) return;
  const bool swiped = releaseSpeed >= minimumSwipeSpeed || currentPanel != FindNearestPanel();
  if (swiped && thresholdSnappingSpeed != kNoThreshold && Length(GetScrollRect()->velocity) > thresholdSnappingSpeed) {
    onPanelSelecting.Emit();
  } else if (selected) {
    SnapToTargetPanel();
  } else if (swiped) {
    SelectTargetPanel();
  } else {
    GoToPanel(currentPanel);
  }
}

void CorvanelCustom::SelectTargetPanel() {
  nearestPanel = FindNearestPanel();
  const bool sideways = releaseDirection == Direction::Left || releaseDirection == Direction::Right;
  const float offset = DisplacementOf(nearestPanel)[sideways ? kHorizontal : kVertical];
  const bool forward = releaseDirection == Direction::Right || releaseDirection == Direction::Up;
  // Positive when the nearest panel has moved beyond the centre in the direction of the swipe.
  // After a swipe to the left, panel 2 at -50 gives +50: `Next` then goes to panel 3, while
  // `Previous` stays with panel 2.
  const float pastCenter = forward ? offset : -offset;
  if ((snapTarget == SnapTarget::Next && pastCenter > 0) || (snapTarget == SnapTarget::Previous && pastCenter < 0)) {
    GoToNeighbour(offset > 0 ? -1 : +1);
  } else {
    GoToPanel(nearestPanel);
  }
}

void CorvanelCustom::SnapToTargetPanel() {
  targetPanel = ClampIndex(targetPanel);
  const Vec2 goal = ContentPositionFor(targetPanel);
  // Covers a share of the remaining distance in each frame, so the movement slows as it nears the
  // goal. At a speed of 10, a frame of 0.02 seconds covers a fifth of it.
  Content()->SetAnchoredPosition(Lerp(Content()->AnchoredPosition(), goal, Time::Delta() * snappingSpeed));

  const bool arrived = Length(DisplacementOf(targetPanel)) < PanelRect(targetPanel)->Size().x * kArrivalFraction;
  // Setting `currentPanel` before the events makes them fire once per arrival, although the easing
  // continues in later frames.
  if (arrived && targetPanel != currentPanel) {
    currentPanel = targetPanel;
    onPanelChanged.Emit();
    onPanelChangedInt.Emit(targetPanel);
  } else if (GetScrollRect()->velocity != Vec2(0)) {
    onPanelChanging.Emit();
  }
}

void CorvanelCustom::GoToPanel(int panelNumber) {
  // The local copy keeps the second event and the toggles on the same panel even if a listener of
  // the first event changes `targetPanel`.
  const int target = targetPanel = ClampIndex(panelNumber);
  selected = true;
  onPanelSelected.Emit();
  onPanelSelectedInt.Emit(target);
  for (int i = 0; i < std::ssize(toggles); ++i) {
    const Ref<Toggle> toggle = toggles[i];
    if (!toggle) continue;
    // The selected panel's toggle is locked, so a click cannot turn it off.
    toggle->interactable = i != target;
    toggle->SetIsOn(i == target);
  }
  // `OnBeginDrag` switches inertia on again for the next swipe.
  if (hardSnap) GetScrollRect()->inertia = false;
}

void CorvanelCustom::GoToNeighbour(int step) {
  if (currentContentNum == 0) return;
  nearestPanel = FindNearestPanel();
  // Adding the count keeps the remainder from going negative: from panel 0 of 5, a step of -1
  // gives 4. Without wrapping, `GoToPanel` clamps the result instead.
  GoToPanel(infinitelyScroll ? (nearestPanel + step + currentContentNum) % currentContentNum : nearestPanel + step);
}

void CorvanelCustom::AddVelocity(Vec2 velocity) {
  GetScrollRect()->velocity += velocity;
  selected = false;
}

// Moves single panels by one whole cycle, not the content, so the strip can go on while the
// content keeps its course.
void CorvanelCustom::WrapPanels() {
  const Axis axis = MainAxis();
  Vec3 cycle;
  cycle[axis] = contentSize[axis];
  // `MeasureCycle` multiplied the screen ratio in; it is divided out here, and the canvas's scale
  // turns the length into world units like those of the displacements.
  if (canvasScaler)
    cycle[axis] *= canvas->GetTransform()->LocalScale()[axis] / ScreenOverReference(*canvasScaler)[axis];
  for (int i = 0; i < currentContentNum; ++i) {
    const float offset = DisplacementOf(i)[axis];
    // With a cycle of 1500, a panel at +800 moves to -700, the nearer side.
    if (std::abs(offset) > cycle[axis] / 2) PanelRect(i)->SetPosition(PanelRect(i)->Position() - Sign(offset) * cycle);
  }
}

void CorvanelCustom::ApplyTransitionEffects() {
  for (int i = 0; i < currentContentNum; ++i) {
    for (const TransitionEffect& effect : transitionEffects) {
      const Vec2 offset = DisplacementOf(i);
      // Free movement passes a plain distance, never negative; fixed movement keeps the sign, so
      // effects can tell the two sides apart.
      effect.Apply(*PanelRect(i), movementType == MovementType::Free ? Length(offset) : offset[MainAxis()]);
    }
  }
}

void CorvanelCustom::FollowSwipeSetting() {
  // A canvas group is added only when swipes have to be blocked; with swipes on, an existing one
  // is merely set to receive touches again.
  const Ref<CanvasGroup> canvasGroup = swipeGestures ? GetComponent<CanvasGroup>() : GetOrAddComponent<CanvasGroup>();
  if (canvasGroup) canvasGroup->blocksRaycasts = swipeGestures;
}

void CorvanelCustom::OnPointerDown(const PointerEvent&) {
  if (TakesSwipes()) pressing = true;
}

void CorvanelCustom::OnPointerUp(const PointerEvent&) {
  if (TakesSwipes()) pressing = false;
}

void CorvanelCustom::OnBeginDrag(const PointerEvent&) {
  if (!TakesSwipes()) return;
  if (hardSnap) GetScrollRect()->inertia = true;
  selected = false;
  dragging = true;
}

void CorvanelCustom::OnDrag(const PointerEvent& event) {
  if (!TakesSwipes()) return;
  const Vec2 step = event.position - std::exchange(previousPosition, event.position);
  if (step.x == 0 || step.y == 0) return;
  if (MainAxis() == kVertical) {
    releaseDirection = step.y > 0 ? Direction::Up : Direction::Down;
  } else {
    releaseDirection = step.x > 0 ? Direction::Right : Direction::Left;
  }
}

void CorvanelCustom::OnEndDrag(const PointerEvent&) {
  if (!TakesSwipes()) return;
  // Taken at the moment of release, as the velocity changes afterwards; `SelectAndSnap` compares
  // it with the minimum swipe speed.
  releaseSpeed = Length(GetScrollRect()->velocity);
  dragging = false;
}

void CorvanelCustom::Add(const AssetRef<Template>& panel, int index) {
  if (currentContentNum > 0 && !AcceptIndex(index, currentContentNum)) return;
  const Ref<Transform> added = Instantiate(panel, Content())->GetTransform();
  added->SetLocalPosition({});
  added->SetLocalRotation({});
  added->SetSiblingIndex(index);
  Validate();
  // Keeps the same panel in view when one is inserted before it: target 3 becomes 4 after an
  // insertion at 1. An insertion at 3 leaves the index, which then names the new panel.
  startingPanel = targetPanel > index ? targetPanel + 1 : targetPanel;
  Setup(true, false);
}

void CorvanelCustom::Remove(int index) {
  const int last = currentContentNum - 1;
  if (currentContentNum == 0 || !AcceptIndex(index, last)) return;
  // Must take effect at once, because `Setup` collects the content's children again within this
  // call.
  DestroyImmediate(panels.at(index));
  LogInfo("{}: Destroy", index);
  Validate();
  LogInfo("targetPanel: {}", targetPanel);
  LogInfo("index: {}", index);
  LogInfo("NumberOfPanels: {}", currentContentNum);
  startingPanel = targetPanel > index ? targetPanel - 1 : targetPanel;
  // Removing the targeted last panel steps back by ten: from 14 to 4, and from 6 to 0.
  if (index == targetPanel && index == last) startingPanel = std::max(0, index - kStepBackFromRemovedEnd);
  Setup(true, false);
}

void CorvanelCustom::RemoveAll() {
  LogInfo("NumberOfPanels: {}", currentContentNum);
  // Going from the back keeps the indices still to be removed valid, although each removal
  // renumbers the panels.
  for (int i = currentContentNum - 1; i >= 0; --i) Remove(i);
}

Ref<RectTransform> CorvanelCustom::PanelRect(int index) const {
  return panels.at(index)->GetOrAddComponent<RectTransform>();
}

// In world space; positive values lie to the right of the viewport's position or above it.
Vec2 CorvanelCustom::DisplacementOf(int index) const {
  return Vec2(panels.at(index)->GetTransform()->Position() - Viewport()->Position());
}

Vec2 CorvanelCustom::ContentPositionFor(int index) const {
  const Vec2 moves(GetScrollRect()->horizontal, GetScrollRect()->vertical);
  // On an axis that scrolls, half the viewport less the panel's position: a width of 800 and a
  // panel at 700 give -300. An axis that does not scroll has no viewport share.
  return moves * Viewport()->Size() / 2.0f - Vec2(PanelRect(index)->LocalPosition());
}

/// Among equally near panels, the last.
int CorvanelCustom::FindNearestPanel() const {
  // With one panel or none the loop is skipped and the answer is 0, without reading a panel.
  int nearest = 0;
  for (int i = 1; i < currentContentNum; ++i) {
    if (Length(DisplacementOf(i)) <= Length(DisplacementOf(nearest))) nearest = i;
  }
  return nearest;
}

}  // namespace quorva::core
