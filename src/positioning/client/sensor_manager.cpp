/*
 * Carries location fixes and rotation samples from the Android plug-in's Java callbacks to C++
 * functions. A start call wraps its function in a Java callback object, and what the plug-in later
 * calls on that object goes through Dispatch, which checks it, converts the result and runs the
 * function on the plug-in's thread. SensorManager narrows this to one location stream and one
 * rotation stream, and goes quiet once released.
 */
#include "positioning/client/sensor_manager.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/device/permissions.h"
#include "platform/scene/task.h"

namespace quorva::positioning {

LocationResult LocationResult::From(const JavaObject& location) {
  // A null object gives a fix of zeros, which a receiver cannot tell from a real one at latitude
  // 0, longitude 0.
  if (!location) return {};
  LocationResult fix;
  fix.latitude = location.Call<double>("getLatitude");
  fix.longitude = location.Call<double>("getLongitude");
  fix.altitude = location.Call<double>("getAltitude");
  fix.bearing = location.Call<float>("getBearing");
  fix.bearingAccuracyDegrees = location.Call<float>("getBearingAccuracyDegrees");
  fix.speed = location.Call<float>("getSpeed");
  fix.accuracy = location.Call<float>("getAccuracy");
  fix.time = location.Call<std::int64_t>("getTime");
  fix.verticalAccuracyMeters = location.Call<float>("getVerticalAccuracyMeters");
  return fix;
}

std::string LocationResult::ToString() const {
  return fmt::format(
      "latitude = {}\nlongitude = {}\naltitude = {}\nbearing = {}\nbearingAccuracyDegrees = {}\nspeed = {}\n"
      "accuracy = {}\ntime = {}\nverticalAccuracyMeters={}",
      latitude, longitude, altitude, bearing, bearingAccuracyDegrees, speed, accuracy, time, verticalAccuracyMeters);
}

// The proxy's request type must agree with T: a proxy for float vectors marked GOOGLE_LOCATION
// drops its results without a word.
template <class T>
void AndroidSensorAPI::Dispatch(const AndroidPluginCallback<T>& proxy, const std::string& method,
                                std::span<const JavaValue> arguments) {
  if (method == "onError") {
    // The message is optional: with no argument, or one that is not a string, the log line ends in
    // an empty text.
    const std::string* const text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
    LogInfo("Enter callback onError: {}", text ? *text : "");
    return;
  }
  if (method != "onSuccess" || arguments.empty()) return;
  const JavaObject* const result = std::get_if<JavaObject>(&arguments[0]);
  // A success that carries a null object is dropped here, so a streamed fix never comes from the
  // null case of From.
  if (!result || !*result) return;
  if constexpr (std::is_same_v<T, std::vector<float>>) {
    if (proxy.type == RequestType::ANDROID_SENSOR) proxy.callback(result->Call<std::vector<float>>("getVector"));
  } else {
    if (proxy.type == RequestType::ANDROID_LOCAITON || proxy.type == RequestType::GOOGLE_LOCATION) {
      proxy.callback(LocationResult::From(*result));
    }
  }
}

// The template's body is in this source file, so other files can link against Dispatch only for
// the two types instantiated here.
template void AndroidSensorAPI::Dispatch(const AndroidPluginCallback<std::vector<float>>&, const std::string&,
                                         std::span<const JavaValue>);
template void AndroidSensorAPI::Dispatch(const AndroidPluginCallback<LocationResult>&, const std::string&,
                                         std::span<const JavaValue>);

AndroidSensorAPI::AndroidSensorAPI() {
  if (!HasPermission(Permission::FineLocation)) StartOwnerlessTask(RequestPermissions({Permission::FineLocation}));
  _pluginInstance = JavaClass(kPluginClass).Call<JavaObject>("instance");
}

template <class T>
JavaObject AndroidSensorAPI::Proxy(RequestType type, std::function<void(T)> callback) {
  AndroidPluginCallback<T> proxy{type, std::move(callback)};
  // The function moves into the lambda that implements the interface, so it must not refer to
  // anything that can die while the plug-in may still call.
  return JavaClass(kCallbackInterface)
      .Implement([proxy = std::move(proxy)](const std::string& method, std::span<const JavaValue> arguments) {
        Dispatch(proxy, method, arguments);
      });
}

void AndroidSensorAPI::StartSensorEvent(std::function<void(std::vector<float>)> callback) {
  _pluginInstance.Call("StartSensorEvent", Proxy(RequestType::ANDROID_SENSOR, std::move(callback)));
}

void AndroidSensorAPI::StartGoogleLocationEvent(std::function<void(LocationResult)> callback) {
  _pluginInstance.Call("StartGoogleLocationEvent", Proxy(RequestType::GOOGLE_LOCATION, std::move(callback)));
}

void AndroidSensorAPI::StartAndroidLocationEvent(std::function<void(LocationResult)> callback) {
  _pluginInstance.Call("StartAndroidLocationEvent", Proxy(RequestType::ANDROID_LOCAITON, std::move(callback)));
}

void AndroidSensorAPI::StopSensorEvent() { _pluginInstance.Call("StopSensorEvent"); }
void AndroidSensorAPI::StopLocationEvent() { _pluginInstance.Call("stopGoogleLocationEvent"); }

void AndroidSensorAPI::GetGoogleLocation(const std::function<void(LocationResult)>& callback) {
  // Unlike in the streams, a null location still reaches the callback, as a fix of zeros.
  callback(LocationResult::From(_pluginInstance.Call<JavaObject>("GetGoogleLocation")));
}

void AndroidSensorAPI::GetAndroidLocation(const std::function<void(LocationResult)>& callback) {
  callback(LocationResult::From(_pluginInstance.Call<JavaObject>("GetAndroidLocation")));
}

void AndroidSensorAPI::ShowToast(const std::string& text) { _pluginInstance.Call("showToast", text); }

void SensorManager::StartLocationEvent(std::function<void(LocationResult)> callback) {
  // Without the plug-in, after Release, a start is ignored and its callback is dropped.
  if (_sensorAPI) _sensorAPI->StartGoogleLocationEvent(std::move(callback));
}

void SensorManager::StartGyroEvent(std::function<void(std::vector<float>)> callback) {
  if (_sensorAPI) _sensorAPI->StartSensorEvent(std::move(callback));
}

void SensorManager::StopLocationEvent() {
  LogInfo(">> StopLocationEvent!");
  if (_sensorAPI) _sensorAPI->StopLocationEvent();
}

void SensorManager::StopGyroEvent() {
  LogInfo(">> StopGyroEvent!");
  if (_sensorAPI) _sensorAPI->StopSensorEvent();
}

void SensorManager::Release() {
  LogInfo(">> SensorManager Release!");
  // Both streams are stopped while the plug-in object is still held, since the stop calls go
  // through it. A second Release only writes its log lines.
  StopLocationEvent();
  StopGyroEvent();
  _sensorAPI.reset();
}

}  // namespace quorva::positioning
