#pragma once

#include <memory>

#include "platform/device/device.h"
#include "platform/host/java.h"
#include "platform/reflect/json.h"
#include "simulator/hand.h"
#include "simulator/phone_settings.h"

namespace quorva::simulator {

class LocationReceiver;
class SensorFeed;
class SensorPlugin;
class SimulatedARService;
class ToneMicrophone;
class World;

/// A phone on the desk: the scene's `Device`, in a room that docs/device-file.md describes.
class Phone final : public Device {
 public:
  Phone();
  ~Phone() override;

  /// The scene's one, made on first use. That should be before any AR component wakes.
  static Phone& Get() { return Scene::Current().System<Phone>(); }

  /// Takes the keys of a device file; the others keep their values. Throws one line, and changes nothing, on a bad one.
  void Change(const Json& changes);

  /// Holds a move down, or lets it go, from the next frame on.
  void Steer(PhoneMove move, bool held);

  /// Moves the phone, as the keys of a device file would, to where a person in the room would hold it to have the whole
  /// box on the screen with that margin (a share of each half of the screen): level, looking at it from the side where
  /// the phone is, or as little round from there as the walls and furniture make them go. The box is fitted in the
  /// band of the screen between `band`'s two shares of its height, from the bottom, which the phone is held lower or
  /// higher for; by default the whole screen, level with the box's centre.
  void Frame(const Bounds& subject, float margin, Vec2 band = {0, 1});

  /// Where the back camera really is, tracked or not.
  Pose TruePose() const;

  /// As the device file and its changes have set them; the revision counts the changes.
  const PhoneSettings& Settings() const;
  int SettingsRevision() const;

  Ref<ARService> AR() override;
  std::optional<Quat> Attitude() const override;
  ScreenOrientation Orientation() const override;
  bool HasPermission(Permission permission) const override;
  Task RequestPermissions(std::vector<Permission> permissions) override;

  bool IsLocationEnabledByUser() const override;
  void StartLocation(float desiredAccuracy, float updateDistance) override;
  void StopLocation() override;
  LocationServiceStatus LocationStatus() const override;
  std::optional<LocationFix> LastFix() const override;
  std::optional<float> TrueHeading() const override;

 private:
  void Shutdown() override;
  void Step();
  void OfferMicrophone();
  void FeedSensors(bool newFix);

  std::unique_ptr<World> world_;
  std::unique_ptr<SimulatedARService> service_;
  std::shared_ptr<ToneMicrophone> microphone_;
  std::unique_ptr<LocationReceiver> location_;
  std::shared_ptr<SensorFeed> feed_;
  std::shared_ptr<SensorPlugin> plugin_;
  std::shared_ptr<InProcessClass> pluginCallback_;
};

}  // namespace quorva::simulator
