#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/java.h"

namespace quorva::positioning {

/// One location fix, as the sensor plug-in gives it.
struct LocationResult {
  double latitude = 0;  ///< Degrees.
  double longitude = 0;
  double altitude = 0;  ///< Metres.
  float bearing = 0;    ///< Degrees.
  float bearingAccuracyDegrees = 0;
  float speed = 0;        ///< Metres a second.
  float accuracy = 0;     ///< Horizontal, metres.
  std::int64_t time = 0;  ///< Milliseconds since the Unix epoch.
  float verticalAccuracyMeters = 0;

  /// Reads an Android location object through its accessors.
  static LocationResult From(const JavaObject& location);
  std::string ToString() const;
};

enum class RequestType {
  ANDROID_SENSOR = 0,
  ANDROID_LOCAITON = 1,
  GOOGLE_LOCATION = 2,
  IOS_SENSOR = 3,
  IOS_LOCATION = 4
};

/// Turns what the plug-in calls on a callback object into a call of `callback`, on the plug-in's thread.
template <class T>
struct AndroidPluginCallback {
  RequestType type;
  std::function<void(T)> callback;
};

/// The plug-in's calls, by name. Its results arrive on the plug-in's own threads. Owned by its sensor manager.
class AndroidSensorAPI final {
 public:
  static constexpr const char* kPluginClass = "com.quillon.tessik.UnityPluginClass";
  static constexpr const char* kCallbackInterface = "com.quillon.tessik.PluginCallback";

  /// Asks for the fine location permission without waiting for the answer, then binds the plug-in.
  AndroidSensorAPI();

  void StartSensorEvent(std::function<void(std::vector<float>)> callback);
  void StartGoogleLocationEvent(std::function<void(LocationResult)> callback);
  void StartAndroidLocationEvent(std::function<void(LocationResult)> callback);
  void StopSensorEvent();
  void StopLocationEvent();
  /// The callback runs before the call returns.
  void GetGoogleLocation(const std::function<void(LocationResult)>& callback);
  void GetAndroidLocation(const std::function<void(LocationResult)>& callback);
  void ShowToast(const std::string& text);

  /// What a proxy does with one "onSuccess" or "onError"; public so that a type can be tried on its own.
  template <class T>
  static void Dispatch(const AndroidPluginCallback<T>& proxy, const std::string& method,
                       std::span<const JavaValue> arguments);

 private:
  template <class T>
  JavaObject Proxy(RequestType type, std::function<void(T)> callback);

  JavaObject _pluginInstance;
};

/// What request assembly uses of the plug-in. The request handler (and the sensor demo) each own one, for their
/// own lifetime.
class SensorManager final {
 public:
  SensorManager() = default;

  void StartLocationEvent(std::function<void(LocationResult)> callback);
  void StartGyroEvent(std::function<void(std::vector<float>)> callback);
  void StopLocationEvent();
  void StopGyroEvent();
  /// Stops both streams.
  void Release();

 private:
  std::unique_ptr<AndroidSensorAPI> _sensorAPI = std::make_unique<AndroidSensorAPI>();
};

}  // namespace quorva::positioning
