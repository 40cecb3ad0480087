#pragma once

#include <optional>

#include "simulator/world.h"

namespace quorva::simulator {

/// The phone's two cameras: what the running one saw at its last exposure, worked out only when asked for.
class Optics final {
 public:
  explicit Optics(World& world) : world_(world) {}

  void Open(CameraDirection direction, const DeviceCameraConfig& config);
  void Expose();

  bool FacesUser() const { return direction_ == CameraDirection::FrontFacing; }
  /// In the room, with the screen's size.
  Lens ScreenLens() const;
  CameraIntrinsics ImageIntrinsics() const { return SensorLens(pose_, config_.imageSize).Intrinsics(); }
  CameraIntrinsics TextureIntrinsics() const { return SensorLens(pose_, config_.textureSize).Intrinsics(); }

  /// None before the first exposure.
  AssetRef<Texture> Picture();
  /// While no camera runs: draws ahead what the back camera would show from where the phone is, one step a frame
  /// (the room's pieces, then their picture), once for each state of the world, so that opening the camera costs its
  /// first frame no more than another while the phone stays where it was.
  void Prepare();
  Shared<LuminanceImage> Luminance();
  void ReadDepth(Texture2D& depth);
  void ReadPersonMask(Texture2D& mask);
  LightEstimate EstimateLight(LightEstimationMode mode);

 private:
  Lens SensorLens(const Pose& view, Vec2i size) const;
  User* VisibleUser() const;
  std::vector<float> MeasureDepth(const Lens& lens) const;

  World& world_;
  CameraDirection direction_ = CameraDirection::BackFacing;
  DeviceCameraConfig config_{{640, 480}, {1920, 1080}};
  Pose pose_;
  bool exposed_ = false;  ///< Since `picture_` was drawn.
  AssetRef<Texture> picture_;

  std::optional<std::pair<Lens, int>> luminanceOf_;  ///< What `luminance_` shows of the room alone, if it does.
  Shared<LuminanceImage> luminance_;
  std::optional<std::pair<Lens, int>> depthOf_;  ///< With the world's revision.
  std::vector<float> depth_;
  LightEstimate light_;
  int lightRevision_ = -1;
  int preparedRevision_ = -1;  ///< Of the world whose picture `Prepare` drew.
};

}  // namespace quorva::simulator
