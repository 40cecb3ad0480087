/*
 * Works out where a target's two marks belong on the screen and animates them there. The viewer
 * calls UpdateIndicator at its own interval, which projects the target and sets each mark's goal;
 * LateUpdate then moves the marks toward it and writes the result to the panel. Start must find a
 * viewer on the AR camera whose canvas has been made.
 */
#include "ar/tracking/indicator_target.h"

#include <cmath>

#include "ar/session/ar_camera_manager.h"
#include "platform/base/clock.h"
#include "platform/base/screen.h"
#include "platform/ui/canvas_group.h"

namespace quorva::ar {
namespace {

constexpr float kSlidePixels = 80;

Vec2 ScreenSize() { return Vec2(Screen::Width(), Screen::Height()); }

}  // namespace

void IndicatorTarget::Mark::Present(Transform& object, Transitions enter, Transitions leave, float step) {
  const Transitions transition = shown ? enter : leave;
  // Without a transition the step is 1, which covers the whole range at once.
  presence = MoveTowards(presence, shown ? 1.0f : 0.0f, transition == Transitions::None ? 1 : step);
  object.Owner()->SetActive(presence > 0);
  if (presence == 0) return;

  // How far the mark still is from its resting look, for the transition in use; 0 for the other
  // kinds. At presence 0.75 a slide sits 80 * 0.25 = 20 pixels low and a rotation is 45 degrees
  // off. Every property is written each time, so none keeps a value from an earlier transition.
  const auto rest = [&](Transitions kind) { return transition == kind ? 1 - presence : 0; };
  object.SetPosition({position.x, position.y - kSlidePixels * rest(Transitions::Slide), 0});
  object.SetLocalEulerAngles({0, 0, angle + 180 * (rest(Transitions::Rotate) - rest(Transitions::RotateReverse))});
  object.SetLocalScale(Vec3(Vec2(scale * (1 - rest(Transitions::Scale))), 1));
  object.GetOrAddComponent<CanvasGroup>()->alpha = 1 - rest(Transitions::Fade);
}

void IndicatorTarget::Start() {
  viewer = ARCameraManager::ARCamera()->GetComponent<IndicatorViewer>();
  const Ref<SceneObject> panel = Instantiate(
      CustomIndicatorPanel ? CustomIndicatorPanel : viewer->DefaultIndicatorPanel, viewer->CanvasTransform());
  panel->SetName(Name() + " indicator");
  IPanel = panel->GetComponent<IndicatorPanel>();
  UpdateIndicator();
}

void IndicatorTarget::OnDisable() {
  std::erase(Indicators::Get().Targets, this);
  if (IPanel) IPanel->Owner()->SetActive(false);
}

void IndicatorTarget::OnDestroy() {
  if (IPanel) Destroy(IPanel->Owner());
}

void IndicatorTarget::UpdateIndicator() {
  // OnEnable lists the target for the viewer, so a call can come before Start has made the panel.
  if (!IPanel || !viewer) return;
  const Vec3 position = GetTransform()->Position();
  const Vec3 screenPoint = viewer->ViewerCamera->WorldToScreenPoint(position);
  const float distance = Distance(position, viewer->ViewerObject->GetTransform()->Position());
  const bool inRange = !viewer->DisableOnDistance || distance <= viewer->DisableDistance;
  const bool inView = IsOnScreen(screenPoint);

  onScreen_.shown = inView && inRange && (ForceOnScreen || Indicators::Get().trackOnScreen);
  offScreen_.shown = !inView && inRange && (ForceOffScreen || Indicators::Get().trackOffScreen);
  // Positions change only while a mark is shown, so one that is leaving does so from where it last
  // stood.
  if (onScreen_.shown) onScreen_.position = Vec2(screenPoint) + onScreenOffset;
  if (offScreen_.shown) PlaceAtEdge(screenPoint);
  if (viewer->AutoScale) {
    // With a factor of 10, a target 20 away gets 0.5; one 100 away would get 0.1 and is held at
    // the default minimum of 0.2.
    onScreen_.scale = Clamp(viewer->ScalingFactor / distance, viewer->MinScaleSize, viewer->MaxScaleSize);
    offScreen_.scale = onScreen_.scale;
  }
}

bool IndicatorTarget::IsOnScreen(Vec3 screenPoint) const {
  const Camera& camera = *viewer->ViewerCamera;
  // At 0.95, a screen 1000 pixels wide counts from 50 to 950. Depth must lie between the clip
  // planes, which rules out points behind the camera.
  const Vec2 high = ScreenSize() * viewer->TargetEdgeDistance;
  const Vec2 low = ScreenSize() - high;
  return glm::all(glm::lessThan(Vec3(low, camera.nearClipPlane), screenPoint)) &&
         glm::all(glm::lessThan(screenPoint, Vec3(high, camera.farClipPlane)));
}

void IndicatorTarget::PlaceAtEdge(Vec3 screenPoint) {
  const Vec2 centre = ScreenSize() / 2.0f;
  // The projection of a point behind the camera is mirrored through the centre, so its direction
  // is turned back.
  const Vec2 away = (Vec2(screenPoint) - centre) * (screenPoint.z < 0 ? -1.0f : 1.0f);
  if (!std::isfinite(away.x + away.y)) return;  // In the camera's own plane.
  const float bearing = std::atan2(away.y, away.x);
  const Vec2 direction(std::cos(bearing), std::sin(bearing));
  // The larger share tells which edge is met first. With half extents of 300 by 780 and direction
  // (0.6, 0.8), the shares are 0.002 and about 0.001, so the mark lands at centre + (300, 400).
  // The floor of 1 prevents division by zero when the margin uses up half the screen.
  const Vec2 fill = glm::abs(direction) / glm::max(centre + viewer->IndicatorEdgeMargin, Vec2(1));
  offScreen_.position = centre + direction / std::max(fill.x, fill.y);

  // Bearings count from the x axis but marks point up, hence the 90: a target to the right gives
  // -90, a quarter turn clockwise.
  const float angle = viewer->OffScreenRotates ? glm::degrees(bearing) - 90 : 0;
  if (IPanel->CustomOffScreenRotateArrow) {
    IPanel->CustomOffScreenRotateArrow->SetLocalEulerAngles({0, 0, angle});
  } else {
    offScreen_.angle = angle;
  }
}

void IndicatorTarget::LateUpdate() {
  if (!IPanel) return;
  IPanel->Owner()->SetActive(viewer && Indicators::Get().isTracking);
  if (!viewer) return;
  // A frame of 0.05 s in a transition of 0.25 s moves presence by 0.2, so it takes five such
  // frames.
  const float step = viewer->TransitionDuration > 0 ? Time::Delta() / viewer->TransitionDuration : 1;
  onScreen_.Present(*IPanel->OnScreen, viewer->OnScreenEnableTransition, viewer->OnScreenDisableTransition, step);
  offScreen_.Present(*IPanel->OffScreen, viewer->OffScreenEnableTransition, viewer->OffScreenDisableTransition, step);
}

}  // namespace quorva::ar
