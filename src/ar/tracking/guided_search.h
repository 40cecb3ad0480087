#pragma once

#include <optional>
#include <string_view>

#include "ar/tracking/ar_ui_controller.h"
#include "core/bus/message_customer.h"

/// The two halves of a search for somewhere to put content, which planes, images and cloud anchors share.
namespace quorva::ar {

/// Shows the guide while a controller searches, and spawns once that has reported success.
class GuidedSearchManager : public Behaviour {
 public:
  /// What a controller reports: found, and lost again.
  void Show_SpawnButton() { Set_ArTrackingGuide(EtrackingStatus::TrackingSuccess); }
  void Hide_SpawnButton() { Set_ArTrackingGuide(EtrackingStatus::TrackingTry); }

 protected:
  /// [hide the guide], optional.
  virtual void Start_PlaneTracking(Arguments args) = 0;
  virtual void Spawn_ARObject() = 0;

  /// Watches the guide until it shows success, and makes it show failure after ten seconds of trying.
  virtual Task TrackingTimeCheckStream();
  void TrackingTimeCheck_internal(bool hideUI);
  void EndTimeCheck();

  static void EventLog(std::string_view item);

  float m_trackingTime = 0;
  core::MessageCustomer_Base msgCustomer;

 private:
  void Start() final;
  void Hide_AllUI() { Set_ArTrackingGuide(EtrackingStatus::Ready); }
  void Set_ArTrackingGuide(EtrackingStatus status) { m_ARUIController->Set_TrackingStatusUI(status); }

  bool bAutoStart = false;
  Ref<ArUIController> m_ARUIController;
  bool isTrackingTimeCheck = false;
  TaskHandle timeCheck_;

  QUORVA_DESCRIBE(GuidedSearchManager, Behaviour, Fields(bAutoStart, m_ARUIController));
};

/// Looks once a frame, after a delay, and tells its manager whenever the result changes.
class SearchController : public Behaviour {
 public:
  /// Both also cancel a search that is still waiting to begin.
  void TrackingStreamStart();
  void TrackingStreamStop();

 protected:
  static constexpr float kSettlingSeconds = 2;

  virtual Ref<GuidedSearchManager> Manager() const = 0;
  virtual float StartDelay() const { return kSettlingSeconds; }
  /// Whether it is found in this frame; nothing if this frame does not tell.
  virtual std::optional<bool> Look() = 0;
  virtual Task TrackingStream();

  bool isTrackingTry = false;

 private:
  Task DelayedTrackingStream();

  TaskHandle currentCoroutine;

  QUORVA_DESCRIBE(SearchController, Behaviour);
};

}  // namespace quorva::ar
