#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/device/camera_data.h"
#include "platform/device/trackable.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/task.h"

namespace quorva {

QUORVA_ENUM(SessionStatus, None = 0, Initializing = 1, Tracking = 100, LostTracking = 101, NotTracking = 102,
            FatalError = 200, ApkNotAvailable = 201, PermissionNotGranted = 202, SessionConfigurationNotSupported = 203,
            CameraNotAvailable = 204, IllegalState = 205);

constexpr bool IsError(SessionStatus status) { return status >= SessionStatus::FatalError; }

QUORVA_ENUM(ServiceAvailability, UnknownError = 0, UnknownChecking = 1, UnknownTimedOut = 2,
            UnsupportedDeviceNotCapable = 100, SupportedNotInstalled = 201, SupportedApkTooOld = 202,
            SupportedInstalled = 203);
QUORVA_ENUM(InstallationStatus, Success = 100, Error = 200, ErrorDeviceNotCompatible = 201, ErrorUserDeclined = 203);

QUORVA_ENUM(FeatureModule, AugmentedFaceImprovedLipEye);
QUORVA_ENUM(FeatureModuleStatus, SupportedInstalled, SupportedPendingImmediateInstall, SupportedNotInstalled,
            SupportedPendingDeferredInstall, UnknownError);

QUORVA_ENUM(CloudServiceResponse, Success, ErrorNotSupportedByConfiguration, ErrorNotTracking, ErrorServiceUnreachable,
            ErrorNotAuthorized, ErrorApiQuotaExceeded, ErrorDatasetInadequate, ErrorCloudIdNotFound,
            ErrorLocalizationFailed, ErrorSDKTooOld, ErrorSDKTooNew, ErrorInternal, ErrorHostingServiceUnavailable,
            ErrorResolvingLocalizedTooFarAway, ErrorRequestCancelled, ErrorTooManyCloudAnchors);

/// How setting a recorded session to play back went.
QUORVA_ENUM(PlaybackResult, OK = 0, ErrorSessionNotPaused = 1, ErrorSessionUnsupported = 2, ErrorPlaybackFailed = 3);
/// `OK` while a recording plays; `IOError` when it could not be read on; `FinishedSuccess` after its last frame.
QUORVA_ENUM(PlaybackStatus, None = 0, OK = 1, IOError = 2, FinishedSuccess = 3);

/// How asking for the person mask went. `Unavailable`: the frame has no segmentation. `NoMask`: that holds no mask.
QUORVA_ENUM(SegmentationStatus, Success, Unavailable, NoMask);

/// What the service knows in one frame.
struct ARFrame {
  SessionStatus status = SessionStatus::None;
  std::int64_t number = 0;     ///< Counts the updates; never starts again.
  std::int64_t timestamp = 0;  ///< Nanoseconds; 0 until there is a camera image.
  /// The last tracked pose of the screen's view. With the front camera it is the identity, and the world is the one
  /// seen in a mirror.
  Pose cameraPose;
  float fieldOfView = 60;  ///< Vertical, in degrees, of what the screen shows.
  DisplayUvCoords displayUvCoords;
  /// Planes, images and faces, in the order of their finding. One that has stopped stays for that one frame.
  std::vector<Shared<Trackable>> trackables;
};

/// The phone's AR service, which runs one session at a time. Both integrations stand on it; the player uses them,
/// `Session` and `Frame`, and not this.
class ARService : public Object {
 public:
  struct ResolvedPoint {
    CloudServiceResponse response;
    Shared<AnchorPoint> point;
  };

  virtual TaskOf<ServiceAvailability> CheckAvailability() = 0;
  /// Unless `userRequested`, a user who has declined before is not asked again.
  virtual TaskOf<InstallationStatus> RequestInstallation(bool userRequested) = 0;
  virtual FeatureModuleStatus ModuleStatus(FeatureModule module) const = 0;
  virtual void InstallModule(FeatureModule module) = 0;

  /// Never empty.
  virtual std::vector<DeviceCameraConfig> CameraConfigs(CameraDirection direction) const = 0;

  /// Starts or continues the session. Another direction than before starts it afresh. A failure is the frame's status.
  virtual void Resume(CameraDirection direction, const DeviceCameraConfig& camera) = 0;
  virtual void Pause() = 0;
  /// Ends the session: all trackables and anchors stop.
  virtual void Reset() = 0;

  /// While it is paused: from the next resume on, the session plays the recording at `path` (docs/recording-format.md)
  /// on the platform's clock, from its start, instead of the live camera; an empty path returns it to the live camera.
  /// Either way all that was tracked stops. A broken recording is refused, and the session stays on the camera.
  virtual PlaybackResult SetPlaybackDataset(const std::string& path) = 0;
  virtual PlaybackStatus GetPlaybackStatus() const = 0;

  /// Takes the next camera image, and does with it what `config` asks.
  virtual void Update(const SessionConfig& config) = 0;
  virtual const ARFrame& CurrentFrame() const = 0;

  /// Everything that the ray meets, in any order.
  virtual std::vector<TrackableHit> Raycast(const Ray& ray, HitFlags filter) = 0;
  /// `on` may be empty.
  virtual Shared<AnchorPoint> CreateAnchor(const Pose& pose, Shared<Trackable> on) = 0;
  virtual TaskOf<ResolvedPoint> ResolveCloudAnchor(std::string id) = 0;

  /// The rest is worked out when asked for, and is described in frame.h.
  virtual AssetRef<Texture> CameraTexture() = 0;
  virtual Shared<LuminanceImage> Luminance() = 0;
  /// That the luminance will be asked for, from now on or no longer. A phone's camera hands it over with every frame
  /// whatever is said; a service that makes it only when asked may make it ahead.
  virtual void WantLuminance(bool) {}
  virtual CameraIntrinsics ImageIntrinsics() const = 0;
  virtual CameraIntrinsics TextureIntrinsics() const = 0;
  virtual bool ReadDepth(Texture2D& depth) = 0;
  virtual SegmentationStatus ReadPersonMask(Texture2D& mask) = 0;
  virtual LightEstimate EstimateLight() = 0;
};

}  // namespace quorva
