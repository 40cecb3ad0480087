#pragma once

#include <string>
#include <vector>

#include "ar/session/rig_parts.h"
#include "content/face/video/ar_video_controller.h"
#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"

namespace quorva::content::face {

class CallibrationViaPixelSize;
class RealFaceMeshFilter;

/// The face video's stage in the content's scene: the video behind everything and its front layer, the face-mesh
/// objects that the current video's timeline poses, the loading indicator and the rule that shows the video only while
/// the user's face is wholly in view. `Instance` is the last manager that woke.
///
/// The face-mesh objects are made on demand from `FaceMeshPrefab`, under this object, and reused by later videos.
/// The camera texture helper that it adds to the AR camera lives as long as this manager.
class ARVideoManager final : public core::QuorvaARBehavior {
 public:
  static Ref<ARVideoManager> Instance() { return instance; }

  /// A video template woke: shows the loading indicator and takes its face material.
  void EnableContent(Ref<ARVideoController> videoController);
  /// Its video is prepared: lays the layers out for its type and shows its face meshes.
  void PrepareContent(Ref<ARVideoController> videoController, AssetRef<RenderTexture> renderTexture);
  /// A video template is going.
  void DisableContent(Ref<ARVideoController> videoController);

  Ref<Animator> GetFaceMeshAnimator(int index);
  Ref<SceneObject> GetFaceMesh(int index);
  /// Sizes the image for a video of `v` pixels on the background canvas, by the current video's fit.
  void SetRawImageSize(Vec2 v, Ref<RectTransform> rect);
  /// Shows the video while the face is in view, pausing it otherwise; the guide shows while it is not.
  void SetVisibleOutCamera(bool isVisible);

  void ShowMesh();
  void UnShowMesh();
  void MuteOn();
  void MuteOff();
  void Refresh_RawImageSize();

  bool UpdateMeshSwitch() const { return updateMeshSwitch; }
  bool IsVisibleOutCamera() const { return isVisibleOutCamera; }
  bool IsVerticalLetterBoxedVideo() const { return isVerticalLetterBoxedVideo; }
  int ScreenWidth() const { return screenWidth; }
  int ScreenHeight() const { return screenHeight; }
  Ref<ar::ARCameraTextureHelper> CameraTextureHelper() const { return cameraTextureHelper; }
  Ref<RawImage> BackRawImage() const { return backRawImage; }
  const std::string& DeviceModel() const { return deviceModel; }
  Ref<ARVideoController> Controller() const { return controller; }
  Ref<RealFaceMeshFilter> RealFaceMesh() const { return realFaceMeshFilter; }

  AssetRef<Template> FaceMeshPrefab;
  Ref<RealFaceMeshFilter> realFaceMeshFilter;
  AssetRef<Material> DefaultFaceMaterial;
  AssetRef<Texture> DefaultFaceMaskTex;
  AssetRef<Material> backMaterial;
  AssetRef<Material> frontMaterial;
  AssetRef<Material> frontMaskTexMaterial;
  Ref<SceneObject> LoadingObj;
  Ref<Canvas> backCanvas;
  Ref<RawImage> backRawImage;
  Ref<Canvas> frontCanvas;
  Ref<RawImage> frontRawImage;
  float nearOffsetZ = 0.01f;
  std::vector<Ref<SceneObject>> VisibleObjs;
  Ref<SceneObject> GuideObj;
  float VideoRenderHeightScala = 1;  ///< For a video fitted to the view's height: how much taller it is shown.

 private:
  static inline Ref<ARVideoManager> instance;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base&) override {}
  void ReadScreenSize();
  void HideLoadingLater();
  void SetFaceMeshesActive(int count, bool active);
  void LayOut(const ARVideoController& video, const AssetRef<RenderTexture>& texture);

  Ref<RectTransform> backCanvasRect;
  Ref<RectTransform> backRawImageRect;
  Ref<RectTransform> frontRawImageRect;
  std::vector<Ref<SceneObject>> FaceMeshList;
  std::vector<Ref<MeshRenderer>> faceRendererList;
  std::vector<Ref<Animator>> faceMeshAnimatorList;
  std::vector<Ref<CallibrationViaPixelSize>> callibrationList;
  bool updateMeshSwitch = false;
  bool isVerticalLetterBoxedVideo = true;
  int screenWidth = 0;
  int screenHeight = 0;
  Ref<ar::ARCameraTextureHelper> cameraTextureHelper;
  std::string deviceModel;
  Ref<ARVideoController> controller;
  Ref<VideoPlayer> videoPlayer;
  Ref<Director> director;
  int RTWidth = 0;
  int RTHeight = 0;
  bool isVisibleOutCamera = false;
  TaskHandle loadingHide;

  QUORVA_DESCRIBE(ARVideoManager, QuorvaARBehavior,
                  Fields(FaceMeshPrefab, realFaceMeshFilter, DefaultFaceMaterial, DefaultFaceMaskTex, backMaterial,
                         frontMaterial, frontMaskTexMaterial, LoadingObj, backCanvas, backRawImage, frontCanvas,
                         frontRawImage, nearOffsetZ, VisibleObjs, GuideObj),
                  Methods(ShowMesh, UnShowMesh, MuteOn, MuteOff, Refresh_RawImageSize));
};

}  // namespace quorva::content::face
