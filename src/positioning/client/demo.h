#pragma once

#include <memory>

#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"
#include "positioning/client/sensor_manager.h"

namespace quorva::positioning {

/// A test screen for the sensor plug-in: its two buttons start the rotation and location streams, and three texts
/// count and show what arrives. The plug-in delivers on threads of its own; each result is shown on the main thread.
/// It owns its sensor manager from its wake to its destruction, which stops the deliveries.
class Demo final : public Behaviour {
 public:
  /// The first press starts the rotation stream, the next stops it, and so on.
  void OnRotationButtonClicked();
  /// Starts the fused-location stream; every press adds one.
  void OnLocationButtonClicked();

  int SensorResponseCount() const { return _sensorCount; }
  int LocationResponseCount() const { return _locationCount; }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowSample(const std::vector<float>& values);
  void ShowFix(const LocationResult& fix);
  /// Each update gives the text a colour of its own.
  static void Recolour(Text& text);

  /// Made when the screen wakes and kept until it goes: the streams it starts outlive no screen.
  std::unique_ptr<SensorManager> _sensorManager;
  Ref<Text> _googleText, _androidText, _sensorText;
  bool _rotating = false;
  int _sensorCount = 0, _locationCount = 0;

  QUORVA_DESCRIBE(Demo, Behaviour, Methods(OnRotationButtonClicked, OnLocationButtonClicked));
};

}  // namespace quorva::positioning
