/*
 * Moves the mountain map's camera between its places and restyles their markers to match. Init
 * keeps the camera and registers with BugaksanManager, so that a selection there ends in
 * SelectLocation, which restyles the places, moves the camera and records the type. That record is
 * static, so SelectLastLocation can bring the selection back on another map object. The pinch zoom
 * changes only the field of view, which the camera's flight leaves alone.
 */
#include "content/sitetour/trail/hub/map_location_manager.h"

#include <algorithm>

#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/show.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween.h"

namespace quorva::trail {
namespace {

constexpr float kResetAlpha = 0.75f;
constexpr float kMarkerSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kNarrowestView = 30;
constexpr float kWidestView = 60;

void SetAlpha(Ref<SpriteRenderer> sprite, float alpha) {
  if (sprite) sprite->color.a = alpha;
}

void FadeTo(Ref<SpriteRenderer> sprite, float alpha, float seconds) {
  if (!sprite) return;
  if (seconds <= 0) return SetAlpha(sprite, alpha);
  // The tween belongs to the sprite, which is how StopTweens finds it again.
  TweenValue(
      sprite, [sprite] { return sprite->color.a; }, [sprite](float value) { sprite->color.a = value; }, alpha, seconds);
}

void StopTweens(Ref<SpriteRenderer> sprite) {
  if (sprite) KillTweens(sprite);
}

}  // namespace

// The language is read until a label has been found and then no more, so a later change of
// language does not swap the label.
Ref<SpriteRenderer> MapLocationUnit::Text() {
  if (text) return text;
  const bool korean = SystemLanguage() == "kr";
  text = korean ? text_k : text_e;
  const Ref<SpriteRenderer> other = korean ? text_e : text_k;
  SetShown(text, true);
  SetShown(other, false);
  return text;
}

void MapLocationManager::Init(Ref<Transform> camera) {
  cam = camera;
  BugaksanManager::Instance()->SetMapLocationSelectAction(
      {this, [this](std::string type) { SelectLocation(type, true); }});
  // Running tweens are stopped before the values are set, or they would go on writing over the
  // reset look.
  for (MapLocationUnit& unit : locationList) {
    if (unit.obj) {
      KillTweens(unit.obj->GetTransform());
      unit.obj->GetTransform()->SetLocalScale(normalTextScale);
    }
    StopTweens(unit.line);
    StopTweens(unit.Text());
    SetAlpha(unit.line, kResetAlpha);
    SetAlpha(unit.Text(), kResetAlpha);
  }
}

void MapLocationManager::SelectLocation(const std::string& type, bool ani) {
  const auto selected = std::ranges::find(locationList, type, &MapLocationUnit::type);
  // Leaving here, before anything is touched, keeps the earlier selection and its record as they
  // were.
  if (selected == locationList.end()) return;
  const float seconds = ani ? kMarkerSeconds : 0;
  for (MapLocationUnit& unit : locationList) {
    // Compares addresses, not types: if two places share a type, only the first in the list is
    // chosen.
    const bool chosen = &unit == &*selected;
    StopTweens(unit.line);
    StopTweens(unit.Text());
    if (unit.obj) {
      const Ref<Transform> marker = unit.obj->GetTransform();
      KillTweens(marker);
      const Vec3 scale = chosen ? focusTextScale : normalTextScale;
      seconds > 0 ? void(TweenScale(marker, scale, seconds)) : marker->SetLocalScale(scale);
    }
    // Only the chosen place fades; the others get zero seconds and change at once. With the
    // default alphas an animated selection takes the chosen label from 0.75 to 1 in half a second,
    // while the rest drop straight to 0.
    FadeTo(unit.line, chosen ? focusTextAlpha : normalTextAlpha, chosen ? seconds : 0);
    FadeTo(unit.Text(), chosen ? focusTextAlpha : normalTextAlpha, chosen ? seconds : 0);
  }
  if (cam) {
    KillTweens(cam);
    const Ref<Transform> marker = selected->obj ? selected->obj->GetTransform() : nullptr;
    if (ani) {
      if (marker) TweenLookAt(cam, marker, kFlightSeconds).SetEase(Ease::InOutQuad);
      TweenLocalPosition(cam, selected->camPos, kFlightSeconds).SetEase(Ease::InOutQuad);
    } else {
      // The position has to be set before LookAt, which works out the direction from where the
      // camera stands.
      cam->SetLocalPosition(selected->camPos);
      if (marker) cam->LookAt(marker->Position());
    }
  }
  lastSelectedLocationType = type;
}

void MapLocationManager::SelectLastLocation() {
  if (!lastSelectedLocationType.empty()) SelectLocation(lastSelectedLocationType, false);
}

void MapPinchZoom::Start() {
  multiTouch = Input::MultiTouchEnabled();
  // Tells OnDestroy that `multiTouch` holds the setting found here; without it, a component
  // destroyed before its Start would write back a value it never read.
  started_ = true;
  Input::SetMultiTouchEnabled(true);
}

void MapPinchZoom::OnDestroy() {
  if (started_) Input::SetMultiTouchEnabled(multiTouch);
}

void MapPinchZoom::Update() {
  if (Input::TouchCount() != 2 || !cam) return;
  const Touch first = Input::GetTouch(0);
  const Touch second = Input::GetTouch(1);
  // Rebuilds the fingers' distance before this frame's movement. From 200 to 250 pixels at the
  // default speed gives (200 - 250) * 0.2 = -10, so a view of 60 degrees narrows to 50.
  const float previous = Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
  const float current = Distance(first.position, second.position);
  cam->fieldOfView = std::clamp(cam->fieldOfView + (previous - current) * zoomSpeed, kNarrowestView, kWidestView);
}

void LocationTextBillboard::Start() {
  if (targetCam) return;
  Ref<Camera> camera = Camera::Main();
  if (!camera && !Camera::All().empty()) camera = Camera::All().front();
  if (camera) targetCam = camera->GetTransform();
}

void LocationTextBillboard::FixedUpdate() {
  if (targetCam) GetTransform()->LookAt(targetCam->Position(), kUp);
}

}  // namespace quorva::trail
