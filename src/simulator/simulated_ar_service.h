#pragma once

#include "simulator/anchor_keeper.h"
#include "simulator/image_finder.h"
#include "simulator/optics.h"
#include "simulator/plane_finder.h"
#include "simulator/playback.h"

namespace quorva::simulator {

/// An AR service that knows its world by looking it up, and lets on only what a real one would have found by now.
class SimulatedARService final : public ARService {
 public:
  explicit SimulatedARService(World& world) : world_(world) {}

  TaskOf<ServiceAvailability> CheckAvailability() override;
  TaskOf<InstallationStatus> RequestInstallation(bool userRequested) override;
  FeatureModuleStatus ModuleStatus(FeatureModule module) const override;
  void InstallModule(FeatureModule module) override;

  std::vector<DeviceCameraConfig> CameraConfigs(CameraDirection direction) const override;
  void Resume(CameraDirection direction, const DeviceCameraConfig& camera) override;
  void Pause() override;
  void Reset() override;
  PlaybackResult SetPlaybackDataset(const std::string& path) override;
  PlaybackStatus GetPlaybackStatus() const override;
  void Update(const SessionConfig& config) override;
  const ARFrame& CurrentFrame() const override { return ledger_.frame; }

  std::vector<TrackableHit> Raycast(const Ray& ray, HitFlags filter) override;
  Shared<AnchorPoint> CreateAnchor(const Pose& pose, Shared<Trackable> on) override;
  TaskOf<ResolvedPoint> ResolveCloudAnchor(std::string id) override;

  AssetRef<Texture> CameraTexture() override;
  Shared<LuminanceImage> Luminance() override;
  void WantLuminance(bool wanted) override { luminanceWanted_ = wanted; }
  CameraIntrinsics ImageIntrinsics() const override;
  CameraIntrinsics TextureIntrinsics() const override;
  bool ReadDepth(Texture2D& depth) override;
  SegmentationStatus ReadPersonMask(Texture2D& mask) override;
  LightEstimate EstimateLight() override;

  /// Once a frame, from the phone: what the camera will show, drawn ahead while it is closed, and the back camera's
  /// luminance while it runs and is wanted, though not in the player's first frames.
  void Prepare();

 private:
  const ServiceSettings& Settings() const { return world_.Settings().service; }
  bool IsTracking() const { return ledger_.frame.status == SessionStatus::Tracking; }
  bool CameraRuns() const { return running_ && !IsError(ledger_.frame.status) && ledger_.frame.timestamp != 0; }
  /// A recording stands in for the camera; there is none before the camera's direction.
  bool PlaysBack() const { return playback_ && !optics_.FacesUser(); }

  void Amend(std::string_view key, std::string_view value);
  SessionStatus Diagnose() const;
  void Replay();
  void Track(float seconds);
  void TrackFace();
  void SetAll(TrackingState state);
  void StopTracking();

  World& world_;
  Ledger ledger_;
  Optics optics_{world_};
  PlaneFinder planes_{ledger_, world_.Settings().planes};
  ImageFinder images_{ledger_, world_.Settings().images};
  AnchorKeeper anchors_{ledger_};
  Shared<AugmentedFace> face_;
  std::unique_ptr<Playback> playback_;

  SessionConfig config_;
  bool running_ = false;
  float ranFor_ = 0;  ///< Seconds since it was last resumed.
  bool declined_ = false;
  bool luminanceWanted_ = false;  ///< Drawn ahead only then: a draw of its own that other contents need not pay.
  std::optional<double> moduleReadyAt_;
};

}  // namespace quorva::simulator
