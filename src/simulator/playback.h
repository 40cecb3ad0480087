#pragma once

#include <map>
#include <memory>

#include "simulator/ledger.h"
#include "simulator/recording_player.h"

namespace quorva::simulator {

/// A recorded session that stands in for the camera and the room: its pictures, camera poses and planes come in
/// the frames of the ledger as they were recorded, on the platform's clock.
class Playback final {
 public:
  /// Throws as `RecordingPlayer` does.
  Playback(Ledger& ledger, const std::filesystem::path& path);
  /// Its planes stop.
  ~Playback();

  /// One frame of the running session, `seconds` after the last.
  void Step(float seconds);

  PlaybackStatus Status() const { return status_; }
  const RecordedFrame& Shown() const { return player_.Frames()[player_.Current()]; }
  AssetRef<Texture> Picture() const { return player_.Picture(); }
  void Raycast(const Ray& ray, HitFlags filter, std::vector<TrackableHit>& hits) const;

 private:
  void Show(const RecordedFrame& frame);
  void Replay(const std::vector<RecordedPlane>& recorded);

  Ledger& ledger_;
  RecordingPlayer player_;
  double playedFor_ = 0;  ///< Seconds.
  PlaybackStatus status_ = PlaybackStatus::OK;
  std::map<TrackableId, Shared<DetectedPlane>> planes_;  ///< By their recorded ids.
};

}  // namespace quorva::simulator
