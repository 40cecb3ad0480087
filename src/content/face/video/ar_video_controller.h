#pragma once

#include <string>
#include <vector>

#include "core/behaviour/quorva_ar_behavior.h"
#include "platform/animation/director.h"
#include "platform/render/material.h"
#include "platform/video/video_player.h"

/// Videos into which the user's own face is carried.
namespace quorva::content::face {

/// How a video's picture is laid out: alone; its left half the scene and its right half a matte of what stands in
/// front of the faces; or the scene with a still picture as that matte.
QUORVA_ENUM(VideoType, General, FrontMaskVideo, FrontMaskTexture);
/// `Inside` fits the whole video in the view; `Height` fills the view's height and cuts the sides.
QUORVA_ENUM(VideoFit, Inside, Height);

/// A timeline offset, in frames, for the phones whose model matches.
struct DeviceAnimationOffset {
  std::string model;
  int offset = 0;
  bool isContain = false;  ///< The model only has to contain `model`, rather than equal it.

  QUORVA_DESCRIBE(DeviceAnimationOffset, void, Fields(model, offset, isContain));
};

/// The offset of the first entry that matches the model, or 0.
int DeviceOffsetFor(const std::vector<DeviceAnimationOffset>& offsets, const std::string& model);

/// The root of a video template, beside its video player and director. It prepares the video, binds the timeline's
/// unbound "Animation" tracks to face meshes of the `ARVideoManager`, and keeps the timeline on the video's clock.
class ARVideoController final : public core::QuorvaARBehavior {
 public:
  /// Pauses the video.
  void MuteOn();
  /// Plays it while the face is in view.
  void MuteOff();
  void ShowAnimationImage(bool enable);

  /// In pixels; one half of a side-by-side video.
  Vec2 VideoSize() const;
  int FaceCount() const { return faceCount; }
  bool IsAnimationSpriteImageEnable() const { return AnimationSpriteImage && AnimationSpriteImage->ActiveSelf(); }
  const Ref<VideoPlayer>& Player() const { return videoPlayer; }
  const Ref<Director>& PlayableDirector() const { return director; }
  int DeviceOffset() const { return deviceOffset; }
  double FrameRate() const { return frameRate; }

  int animationOffsetFrame = 0;
  float animationFov = 60;  ///< Degrees, vertically: the view of the camera that filmed the video's faces.
  std::vector<bool> CallibrationUseLocalScaleList;
  std::vector<bool> UseBillboardList;
  std::vector<bool> UseBillboardRotationZList;
  VideoType videoType = VideoType::General;
  AssetRef<Texture> VideoFrontMaskTexture;
  VideoFit videoFit = VideoFit::Inside;
  bool isVideoOnly = false;
  bool isExpansionFaceMesh = false;
  bool isTrackedRotate = false;
  bool isUpdateRealSkinColor = true;
  Color SkinColor = Color::White();
  AssetRef<Material> CustomFaceMaterial;
  AssetRef<Texture> CustomFaceMaskTex;
  Ref<SceneObject> AnimationSpriteImage;
  float noseLerpVariable = 0;
  std::vector<DeviceAnimationOffset> deviceAnimationOffsets;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void BindTracks();
  void OnPrepared();
  void OnLoopPoint();
  void SoundOn();
  void SoundOff();

  Ref<VideoPlayer> videoPlayer;
  Ref<Director> director;
  AssetRef<RenderTexture> renderTexture;
  double frameRate = 30;
  bool isInit = false;
  int faceCount = 0;
  int deviceOffset = 0;
  Vec2 videoSize;

  QUORVA_DESCRIBE(ARVideoController, QuorvaARBehavior,
                  Fields(animationOffsetFrame, animationFov, CallibrationUseLocalScaleList, UseBillboardList,
                         UseBillboardRotationZList, videoType, VideoFrontMaskTexture, videoFit, isVideoOnly,
                         isExpansionFaceMesh, isTrackedRotate, isUpdateRealSkinColor, SkinColor, CustomFaceMaterial,
                         CustomFaceMaskTex, AnimationSpriteImage, noseLerpVariable, deviceAnimationOffsets),
                  Methods(MuteOn, MuteOff, ShowAnimationImage));
};

}  // namespace quorva::content::face
