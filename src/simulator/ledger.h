#pragma once

#include "platform/device/ar_service.h"

namespace quorva::simulator {

/// The frame that the service reports, with the bookkeeping of its trackables.
class Ledger final {
 public:
  /// Starts the next frame, without what stopped in the last.
  void Turn() {
    ++frame.number;
    std::erase_if(frame.trackables, [](const auto& one) { return one->trackingState == TrackingState::Stopped; });
  }

  /// A new, tracking record that the frame does not list.
  template <class T>
  Shared<T> Make(const Pose& pose) {
    const Shared<T> record = MakeShared<T>();
    record->id = ++lastId_;
    record->trackingState = TrackingState::Tracking;
    record->centerPose = pose;
    record->foundIn = record->updatedIn = frame.number;
    return record;
  }

  template <class T>
  Shared<T> Add(const Pose& pose) {
    const Shared<T> record = Make<T>(pose);
    frame.trackables.push_back(record);
    return record;
  }

  void Touch(Trackable& record) const { record.updatedIn = frame.number; }

  /// What has stopped stays so.
  void SetState(Trackable& record, TrackingState state) const {
    if (record.trackingState == state || record.trackingState == TrackingState::Stopped) return;
    record.trackingState = state;
    Touch(record);
  }

  ARFrame frame;

 private:
  TrackableId lastId_ = 0;
};

}  // namespace quorva::simulator
