/*
 * Replays a recorded session into the ledger as if it were live. `Step` adds up the time, lets the
 * player pick the frame that is due, and passes its camera values and planes on through `Show` and
 * `Replay`. Once the status is no longer OK, further steps do nothing.
 */
#include "simulator/playback.h"

#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "simulator/plane_finder.h"

namespace quorva::simulator {

Playback::Playback(Ledger& ledger, const std::filesystem::path& path) : ledger_(ledger), player_(path) {}

Playback::~Playback() {
  for (const auto& [id, plane] : planes_) ledger_.SetState(*plane, TrackingState::Stopped);
}

void Playback::Step(float seconds) {
  if (status_ != PlaybackStatus::OK) return;
  const std::size_t before = player_.Current();
  playedFor_ += seconds;
  try {
    // The screen's shape is set first, since `Show` asks the player for a field of view that
    // depends on it.
    player_.ShowOn(Screen::Aspect());
    const RecordedFrame& frame = player_.Advance(playedFor_);
    // The first frame is current from the start, so only its timestamp reveals that it has not
    // been shown yet.
    if (player_.Current() != before || ledger_.frame.timestamp != frame.timestamp) Show(frame);
    if (playedFor_ > player_.Duration()) status_ = PlaybackStatus::FinishedSuccess;
  } catch (const std::exception& error) {
    LogWarning("The recorded session cannot be played on: {}", error.what());
    status_ = PlaybackStatus::IOError;
  }
}

void Playback::Show(const RecordedFrame& frame) {
  ARFrame& shown = ledger_.frame;
  shown.status = frame.status;
  shown.timestamp = frame.timestamp;
  shown.cameraPose = frame.cameraPose;
  shown.fieldOfView = player_.FieldOfViewOnScreen(frame.fieldOfView);
  shown.displayUvCoords = frame.displayUvCoords;
  Replay(frame.planes);
}

void Playback::Replay(const std::vector<RecordedPlane>& recorded) {
  std::map<TrackableId, Shared<DetectedPlane>> present;
  for (const RecordedPlane& record : recorded) {
    const auto known = planes_.find(record.id);
    const Shared<DetectedPlane> plane =
        known != planes_.end() ? known->second : ledger_.Add<DetectedPlane>(record.pose);
    plane->type = record.type;
    // Touched only on a real change, so a plane that is merely recorded again does not count as
    // updated.
    if (plane->centerPose != record.pose || plane->size != record.size || plane->boundary != record.boundary) {
      plane->centerPose = record.pose;
      plane->size = record.size;
      plane->boundary = record.boundary;
      ledger_.Touch(*plane);
    }
    ledger_.SetState(*plane, record.state);
    // A stopped plane is forgotten, so the same id in a later frame gets a new plane.
    if (record.state != TrackingState::Stopped) present.emplace(record.id, plane);
  }
  // Planes that the frame no longer mentions stop too; this needs the former map, which is
  // replaced only afterwards.
  for (const auto& [id, plane] : planes_) {
    if (!present.contains(id)) ledger_.SetState(*plane, TrackingState::Stopped);
  }
  planes_ = std::move(present);
}

void Playback::Raycast(const Ray& ray, HitFlags filter, std::vector<TrackableHit>& hits) const {
  for (const auto& [id, plane] : planes_) {
    if (auto hit = RaycastPlane(plane, ray, filter, ledger_.frame.cameraPose.position)) hits.push_back(*hit);
  }
}

}  // namespace quorva::simulator
