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
  /// While the back camera runs: once the phone has held still for a frame, draws the luminance for where it is and
  /// has it read back beside the drawing, once for each state of the world, as a phone's camera hands over each frame's
  /// picture ready, so that a frame that asks for it then (positioning's request) does not wait for a draw and its
  /// read.
  void PrepareLuminance();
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

  /// A luminance drawn ahead and being read back; the read completes at the start of a frame to come.
  struct LuminanceRead {
    std::pair<Lens, int> of;
    Shared<LuminanceImage> plane;  ///< Once read.
    bool done = false;
  };

  /// What the room alone looks like from the sensor's lens, with the world's revision.
  std::pair<Lens, int> RoomSeen() const;
  /// Takes the luminance drawn ahead, if it shows `shows`.
  void TakeReadLuminance(const std::pair<Lens, int>& shows);

  std::optional<std::pair<Lens, int>> luminanceOf_;  ///< What `luminance_` shows of the room alone, if it does.
  Shared<LuminanceImage> luminance_;
  std::optional<std::pair<Lens, int>> stillAt_;  ///< Where the sensor was when `PrepareLuminance` last looked.
  std::shared_ptr<LuminanceRead> read_;
  AssetRef<RenderTexture> readTarget_;           ///< Drawn on again only once its read is done.
  std::optional<std::pair<Lens, int>> depthOf_;  ///< With the world's revision.
  std::vector<float> depth_;
  LightEstimate light_;
  int lightRevision_ = -1;
  int preparedRevision_ = -1;  ///< Of the world whose picture `Prepare` drew.
};

}  // namespace quorva::simulator
