/*
 * Starts the sensor streams from two buttons and shows each result as text. A sample arrives in a
 * callback on a plug-in thread, is posted to the main thread, and there raises a counter, fills a
 * text and recolours it. The button handlers use the sensor manager without a test, so Awake must
 * have run before a press.
 */
#include "positioning/client/demo.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/base/random.h"
#include "platform/device/location.h"
#include "platform/device/permissions.h"
#include "platform/scene/scene_object.h"

namespace quorva::positioning {
namespace {

// Empty when no object of that name is found; ShowSample and ShowFix test for this before they
// write.
Ref<Text> TextNamed(std::string_view name) {
  const Ref<SceneObject> found = SceneObject::Find(name);
  return found ? found->GetComponent<Text>() : Ref<Text>();
}

}  // namespace

void Demo::Awake() { _sensorManager = std::make_unique<SensorManager>(); }

void Demo::Start() {
  _googleText = TextNamed("GoogleText");
  _androidText = TextNamed("AndroidText");
  _sensorText = TextNamed("SensorText");
  if (!HasPermission(Permission::CoarseLocation)) {
    StartOwnerlessTask(RequestPermissions({Permission::CoarseLocation}));
  }
  if (!HasPermission(Permission::CoarseLocation) || !HasPermission(Permission::FineLocation)) {
    StartOwnerlessTask(RequestPermissions({Permission::CoarseLocation, Permission::FineLocation}));
  }
  if (!LocationService::IsEnabledByUser()) LogInfo("Android and Location not enabled");
}

void Demo::OnDestroy() {
  // Stopping joins the plug-in's deliveries; whatever they posted meanwhile finds this screen gone.
  if (_sensorManager) _sensorManager->Release();
}

void Demo::OnRotationButtonClicked() {
  _rotating = !_rotating;
  if (!_rotating) {
    _sensorManager->StopGyroEvent();
    return;
  }
  // A bare `this` would dangle in a function posted before the screen went, so a reference is
  // carried along and tested only on the main thread. The values are moved on because the
  // callback's own parameter ends with the call.
  _sensorManager->StartGyroEvent([self = Ref<Demo>(this)](std::vector<float> values) {
    PostToMainThread([self, values = std::move(values)] {
      if (self) self->ShowSample(values);
    });
  });
}

void Demo::OnLocationButtonClicked() {
  _sensorManager->StartLocationEvent([self = Ref<Demo>(this)](LocationResult fix) {
    PostToMainThread([self, fix] {
      if (self) self->ShowFix(fix);
    });
  });
}

void Demo::ShowSample(const std::vector<float>& values) {
  // Counted before the text is tested, so SensorResponseCount rises without a text too. Stopping
  // and restarting the stream does not reset it.
  ++_sensorCount;
  if (!_sensorText) return;
  _sensorText->SetText(fmt::format("Response Count: {0}\n{1}", _sensorCount, fmt::join(values, " ")));
  Recolour(*_sensorText);
}

void Demo::ShowFix(const LocationResult& fix) {
  ++_locationCount;
  if (!_googleText) return;
  _googleText->SetText(
      fmt::format("Response Count: {0}, Lng: {1}, Lat: {2}", _locationCount, fix.longitude, fix.latitude));
  Recolour(*_googleText);
}

void Demo::Recolour(Text& text) {
  // Each channel from 0 to 254, drawn in this order.
  const auto channel = [] { return static_cast<std::uint8_t>(Random::Range(0, 255)); };
  Color32 colour;
  colour.r = channel();
  colour.g = channel();
  colour.b = channel();
  colour.a = channel();
  text.color = colour.ToColor();
}

}  // namespace quorva::positioning
