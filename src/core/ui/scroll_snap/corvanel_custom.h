#pragma once

#include <vector>

#include "core/ui/scroll_snap/transition_effect.h"
#include "platform/assets/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"

namespace quorva::core {

/// `Fixed` moves along one axis, `Free` along both.
QUORVA_ENUM(MovementType, Fixed, Free);
QUORVA_ENUM(MovementAxis, Horizontal, Vertical);
QUORVA_ENUM(Direction, Up, Down, Left, Right);
/// Which panel a swipe selects.
QUORVA_ENUM(SnapTarget, Nearest, Previous, Next);
/// `Fit` gives the panels the control's own size.
QUORVA_ENUM(SizeControl, Manual, Fit);

using IntReturnEvent = Event<int>;

/// Makes the active children of the content of the `ScrollRect` beside it a row or column of panels that snap to the
/// viewport's centre. The set of panels changes only in `Setup`. An index that names no panel is clamped.
class CorvanelCustom final : public UiBehaviour, public PressHandler, public DragHandler {
 public:
  /// Collects the panels and lays them out. Each call adds its listeners to the buttons and toggles again.
  void Setup(bool updatePosition, bool targetPanelInit);
  bool Validate();
  /// Lays the panels of the last `Setup` out again and puts the content back on the starting panel, as after a
  /// `Setup` with position update, for a strip whose panels were moved or resized since.
  void ResetPanelPositions();

  void GoToPanel(int panelNumber);
  /// Both count from the panel nearest the centre.
  void GoToNextPanel() { GoToNeighbour(+1); }
  void GoToPreviousPanel() { GoToNeighbour(-1); }
  /// Sets the content moving; a target is then selected anew.
  void AddVelocity(Vec2 velocity);

  /// For these, a bad index is logged and changes nothing.
  void Add(const AssetRef<Template>& panel, int index);
  void AddToFront(const AssetRef<Template>& panel) { Add(panel, 0); }
  void AddToBack(const AssetRef<Template>& panel) { Add(panel, NumberOfPanels()); }
  void Remove(int index);
  void RemoveFromFront() { Remove(0); }
  void RemoveFromBack() { Remove(NumberOfPanels() - 1); }
  void RemoveAll();

  /// The panel last arrived at, the one being moved to, and the one nearest the centre at the last test.
  int CurrentPanel() const { return currentPanel; }
  int TargetPanel() const { return targetPanel; }
  int NearestPanel() const { return nearestPanel; }
  int NumberOfPanels() const { return currentContentNum; }
  const std::vector<Ref<SceneObject>>& Panels() const { return panels; }
  /// One for each panel; false where the pagination has none.
  const std::vector<Ref<Toggle>>& Toggles() const { return toggles; }

  Ref<ScrollRect> GetScrollRect() const { return GetComponent<ScrollRect>(); }
  Ref<RectTransform> Content() const { return GetScrollRect()->content; }
  Ref<RectTransform> Viewport() const { return GetScrollRect()->Viewport(); }

  MovementType movementType = MovementType::Fixed;
  MovementAxis movementAxis = MovementAxis::Horizontal;
  bool automaticallyLayout = true;  ///< Only for `Fixed`.
  SizeControl sizeControl = SizeControl::Fit;
  Vec2 size{400, 250};
  float automaticLayoutSpacing = 0.25f;  ///< As a fraction of the panel size.
  float leftMargin = 0;
  float rightMargin = 0;
  float topMargin = 0;
  float bottomMargin = 0;
  bool infinitelyScroll = false;
  float infiniteScrollingEndSpacing = 0;  ///< At the wrap point, as a fraction of the panel size.
  int startingPanel = 0;

  bool swipeGestures = true;
  float minimumSwipeSpeed = 0;  ///< A slower swipe that leaves the current panel nearest returns to it.
  Ref<Button> previousButton;
  Ref<Button> nextButton;
  Ref<SceneObject> pagination;  ///< Its children carry one toggle for each panel.
  bool toggleNavigation = true;

  SnapTarget snapTarget = SnapTarget::Nearest;
  float snappingSpeed = 10;
  float thresholdSnappingSpeed = -1;  ///< The content coasts until it is this slow; -1 selects at once.
  bool hardSnap = true;               ///< Selecting a panel ends the coasting.
  std::vector<TransitionEffect> transitionEffects;

  Event<> onPanelSelecting;  ///< In each frame of coasting above the threshold.
  Event<> onPanelSelected;
  IntReturnEvent onPanelSelectedInt;
  Event<> onPanelChanging;  ///< In each frame of snapping in which the scroll view has a velocity.
  Event<> onPanelChanged;
  IntReturnEvent onPanelChangedInt;

 private:
  void Awake() override;
  void Update() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

  std::vector<Ref<SceneObject>> ActiveChildren() const;
  void MatchCanvasToCamera();
  void LayOutPanels();
  void MeasureCycle();
  void JumpToStartingPanel();
  void ConnectPagination();

  void SelectAndSnap();
  void SelectTargetPanel();
  void SnapToTargetPanel();
  void GoToNeighbour(int step);
  void WrapPanels();
  void ApplyTransitionEffects();
  void FollowSwipeSetting();

  Axis MainAxis() const { return movementAxis == MovementAxis::Horizontal ? kHorizontal : kVertical; }
  Vec2 Margins() const { return {leftMargin + rightMargin, topMargin + bottomMargin}; }
  bool TakesSwipes() const { return swipeGestures && currentContentNum > 0; }
  int ClampIndex(int index) const { return std::max(0, std::min(index, currentContentNum - 1)); }
  Ref<RectTransform> PanelRect(int index) const;
  Vec2 DisplacementOf(int index) const;
  Vec2 ContentPositionFor(int index) const;
  int FindNearestPanel() const;

  int currentContentNum = 0;
  std::vector<Ref<SceneObject>> panels;
  std::vector<Ref<Toggle>> toggles;
  int numberOfToggles = 0;
  int nearestPanel = 0;
  int targetPanel = 0;
  int currentPanel = 0;
  bool dragging = false;
  bool pressing = false;
  bool selected = false;
  float releaseSpeed = 0;
  Direction releaseDirection = Direction::Up;
  Vec2 previousPosition;
  Vec2 contentSize;  ///< One wrap-around cycle.
  Ref<Canvas> canvas;
  Ref<CanvasScaler> canvasScaler;

  QUORVA_DESCRIBE(CorvanelCustom, UiBehaviour,
                  Fields(movementType, movementAxis, automaticallyLayout, sizeControl, size, automaticLayoutSpacing,
                         leftMargin, rightMargin, topMargin, bottomMargin, infinitelyScroll,
                         infiniteScrollingEndSpacing, startingPanel, swipeGestures, minimumSwipeSpeed, previousButton,
                         nextButton, pagination, toggleNavigation, snapTarget, snappingSpeed, thresholdSnappingSpeed,
                         hardSnap, transitionEffects, onPanelSelecting, onPanelSelected, onPanelSelectedInt,
                         onPanelChanging, onPanelChanged, onPanelChangedInt),
                  Methods(GoToPanel, GoToNextPanel, GoToPreviousPanel, Remove, RemoveFromFront, RemoveFromBack,
                          RemoveAll));
};

}  // namespace quorva::core
