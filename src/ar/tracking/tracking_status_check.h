#pragma once

#include "core/behaviour/quorva_ar_behavior.h"

namespace quorva::ar {

/// Watches the session and the main anchor. It has the anchor sought anew when that has been lost for a while, or the
/// application pauses, and it reports a failed AR service once.
class QuorvaAR_PlaneTrackingStatusCheck final : public core::QuorvaARBehavior {
 public:
  void Start_TrackingStatusCheck() { Switch(true); }
  void Stop_TrackingStatusCheck() { Switch(false); }

 private:
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void Switch(bool on);
  void OnHostPause(Arguments args);
  void WatchSession();
  void WatchAnchor();
  static void ResetAnchor();

  bool IsTrackingStausCheck = false;
  float TrackingWaitMaxTime = 3;  ///< Seconds.
  float TrackingWaitTime = 0;
  bool isTrackingTimeOver = false;
  bool isSessionTracking = false;

  QUORVA_DESCRIBE(QuorvaAR_PlaneTrackingStatusCheck, QuorvaARBehavior,
                  Fields(IsTrackingStausCheck, TrackingWaitMaxTime));
};

}  // namespace quorva::ar
