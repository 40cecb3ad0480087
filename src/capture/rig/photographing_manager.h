#pragma once

#include "capture/media/capture_rig.h"
#include "capture/media/photographing_controller.h"
#include "core/behaviour/quorva_ar_behavior.h"
#include "core/capture/resolution_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"

namespace quorva::capture {

class PhotographingFrameStickerController;
class PhotographyEventManager;

/// The centre of the capture rig, through which the AR view reaches the screen and every photo and video:
///
///     AR camera -> `RT` -> main canvas, with stickers -> main camera -> "UIRT" -> the screen
///                                                                          `-> preview canvas -> preview camera
///
/// The preview camera frames the capture area, and draws only during a capture. The rig is authored in
/// "assets/capture/photographing_rig.json"; its two controllers sit on this object.
///
/// The rig owns `RT` and "UIRT", made anew in the screen's size at each change of AR camera or screen; whoever still
/// holds an old one keeps a usable, emptied texture. The preview camera's target is one from the pool, taken at the
/// start of each capture; its GPU memory is given up when the capture ends.
class PhotographingManager final : public core::QuorvaARBehavior, public ICaptureRig {
 public:
  using ResolutionController = core::IPhotographingResolutionController;

  static constexpr int VIDEO_WIDTH_NORMAL = 720;
  static constexpr int VIDEO_WIDTH_HIGH = 1080;

  /// The first that woke; cleared when any is destroyed.
  static inline Ref<PhotographingManager> Instance;

  const AssetRef<RenderTexture>& RT() const { return rt; }
  Ref<Camera> mainCamera() const override { return m_mainCamera; }
  Ref<Camera> previewCamera() const override { return m_previewCamera; }
  Ref<Canvas> mainCanvas() const { return m_mainCanvas; }
  Ref<Canvas> previewCanvas() const { return m_previewCanvas; }
  Ref<ResolutionController> resolutionController() const { return m_cResolutionCtrl; }
  bool isRecording() const { return m_cPhotographyCtrl->IsRecording(); }

  /// Both cameras and the interface, for a content that shows a scene of its own.
  void ShowCamera() { SetCamerasActive(true); }
  void HideCamera() { SetCamerasActive(false); }

  /// Makes the two textures anew, in the screen's size. There may be no camera yet.
  void ChangeARCamera(Ref<Camera> cam);
  /// Makes the two textures anew in the screen's new size, for every camera that draws into them. A recording, or
  /// one about to start, keeps its size: the chain follows the screen once it ends.
  void FollowScreen();

  void PhotoCapture();

  /// Starts in the next frame; until then a second start, a stop, a cancel or a pause cancels it.
  /// During a recording it stops that instead.
  void Start_Recording(int keyFrameInterval);
  void Stop_Recording() override;
  void Cancel_Recording();

  void Set_VideoSize();
  void On_ChangeResolutionQuality(EVideoResolutionQuality quality) { m_currentVidoQuality = quality; }
  EVideoResolutionQuality GetVideoQuality() const override { return m_currentVidoQuality; }
  int GetVideoRowResolution() const;

  /// Frames the preview camera on the capture area, with a target of the area's size.
  void Start_CameraTexture();
  void Set_PreviewCamera(Vec2 areaSize, Vec2 areaPivot);
  void Release_CameraTexture();

  void Set_CamResolutionMode(core::CameraResolutionMode mode);
  void SetEnable_ResoultionUI(bool isEnable) { m_cResolutionCtrl->SetEnable(isEnable); }
  void RegistResolutionChangeEvent(const ResolutionController::Listener& listener);
  void UnRegistResolutionChangeEvent(const ResolutionController::Listener& listener);

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void Update() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;

  void SetActiveLoadingUI(Arguments args);
  void SetCamerasActive(bool active);
  void SetModeButtonsActive(bool active);
  Task StartRecordingNextFrame(int keyFrameInterval);
  bool CancelPendingStart();

  /// Without it, the capture area is always the whole video frame.
  bool EnableResolutionChangeMode = false;
  Ref<RawImage> stickerRT;       ///< Shows `rt` on the main canvas.
  Ref<RawImage> preivewRT;       ///< Shows `uirt` to the preview camera.
  Ref<RawImage> preivewRTforUI;  ///< Shows `uirt` to the user.
  Ref<Graphic> loadingBG;
  EVideoResolutionQuality m_currentVidoQuality = EVideoResolutionQuality::Normal;
  int m_videoWidth = 720;
  int m_videoHeight = 1440;
  bool m_isAppPause = false;
  AssetRef<RenderTexture> rt;
  AssetRef<RenderTexture> uirt;
  Ref<Camera> m_mainCamera;
  Ref<Camera> m_previewCamera;
  Ref<SceneObject> m_uiManager;
  Ref<Canvas> m_mainCanvas;
  Ref<Canvas> m_previewCanvas;
  Ref<PhotographyEventManager> FunctPhotography;
  Ref<PhotographingController> m_cPhotographyCtrl;
  Ref<ResolutionController> m_cResolutionCtrl;
  Ref<PhotographingFrameStickerController> m_frameStickerController;
  TaskHandle pendingStart_;

  QUORVA_DESCRIBE(PhotographingManager, core::QuorvaARBehavior,
                  Fields(EnableResolutionChangeMode, stickerRT, preivewRT, preivewRTforUI, loadingBG,
                         m_currentVidoQuality, m_mainCamera, m_previewCamera, m_uiManager, m_mainCanvas,
                         m_previewCanvas, FunctPhotography, m_frameStickerController),
                  Methods(PhotoCapture, Start_Recording, Stop_Recording, Cancel_Recording, ShowCamera, HideCamera));
};

}  // namespace quorva::capture
