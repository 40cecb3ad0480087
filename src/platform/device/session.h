#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/device/ar_service.h"
#include "platform/device/device_anchor.h"
#include "platform/device/session_component.h"

namespace quorva {

/// `New`, `Updated` and `Stopped` mean in this frame; what is new also counts as updated, and so does what stopped.
/// `Stopped` is the one notice of a stop: `All` and `New` never list what has stopped.
QUORVA_ENUM(TrackableQuery, All, New, Updated, Stopped);

struct CloudAnchorResult {
  CloudServiceResponse response = CloudServiceResponse::ErrorInternal;
  Ref<DeviceAnchor> anchor;  ///< Only on success.
};

/// The scene's one AR session, whichever integration runs it. `Frame` has what its camera sees.
class Session final {
 public:
  Session() = delete;

  /// Both take at least a frame. Without a device: not capable, and not compatible.
  static TaskOf<ServiceAvailability> CheckAvailability();
  static TaskOf<InstallationStatus> RequestInstallation(bool userRequested);

  /// `UnknownError`, and nothing, while there is no session.
  static FeatureModuleStatus CheckModuleAvailability(FeatureModule module);
  static void RequestModuleInstallImmediate(std::span<const FeatureModule> modules);

  /// The component that the session belongs to; false if there is no session.
  static Ref<SessionComponent> Current();
  /// Ends any other session, and makes one that runs while `component` is enabled.
  static void Create(Ref<SessionComponent> component);
  /// Ends the session: all trackables and anchors stop, and there is no current component.
  static void Reset();

  /// Plays the recording at `path` instead of the live camera from the session's next resume, or returns to the camera
  /// when `path` is empty. Only the direct integration's back-camera session can, and only while it is paused.
  static PlaybackResult SetPlaybackDataset(const std::string& path);
  /// `None` while the camera is live.
  static PlaybackStatus GetPlaybackStatus();

  /// An error shows as soon as the session has been told to run.
  static SessionStatus Status();
  static bool IsTracking() { return Status() == SessionStatus::Tracking; }

  /// Fills `list` with the `DetectedPlane`s, `AugmentedImage`s or `AugmentedFace`s, in the order of their finding.
  /// One that has stopped is only listed as `Updated` and `Stopped`, in the frame in which it stops.
  template <class T>
  static void GetTrackables(std::vector<Shared<T>>& list, TrackableQuery query = TrackableQuery::All) {
    list.clear();
    for (const Shared<Trackable>& trackable : Trackables()) {
      if (Shared<T> typed = trackable.As<T>(); typed && Matches(*typed, query)) list.push_back(std::move(typed));
    }
  }

  /// A new root object named "Anchor" at that pose. It tracks while `on`, if given, does. Throws without a device.
  static Ref<DeviceAnchor> CreateAnchor(const Pose& pose, Shared<Trackable> on = {});
  /// Takes at least a frame.
  static TaskOf<CloudAnchorResult> ResolveCloudAnchor(std::string id);

 private:
  static std::span<const Shared<Trackable>> Trackables();
  static bool Matches(const Trackable& trackable, TrackableQuery query);
};

}  // namespace quorva
