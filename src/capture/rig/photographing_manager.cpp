/*
 * Runs the capture rig: it builds the two textures between the AR camera and the screen, and
 * frames the preview camera for a photo or a recording. A capture keeps one order: Set_VideoSize,
 * Start_CameraTexture, the call on the photographing controller, and Release_CameraTexture once it
 * is over. A recording's start waits a frame in pendingStart_, which start, stop and cancel check
 * before anything else. Outcomes go out as announcements, and the event manager answers them by
 * showing the interface again.
 */
#include "capture/rig/photographing_manager.h"

#include "capture/announce.h"
#include "capture/rig/frame_size.h"
#include "capture/rig/photography_event_manager.h"
#include "core/behaviour/singleton.h"
#include "core/logging/dev_tool.h"
#include "platform/base/screen.h"
#include "platform/scene/scene.h"

namespace quorva::capture {
namespace {

constexpr std::string_view kCategory = "PhotographingManager";

/// Whoever still holds the old texture can go on using it.
void Renew(AssetRef<RenderTexture>& texture, RenderTextureFormat format) {
  if (texture) texture->Release();
  texture = MakeAsset<RenderTexture>(Screen::Width(), Screen::Height(), format);
}

}  // namespace

// Both controllers are fetched first because the later steps call them. Only the rig that wins the
// claim publishes its resolution controller in OfRig; a later one still sets itself up.
void PhotographingManager::Awake() {
  m_cPhotographyCtrl = GetComponent<PhotographingController>();
  m_cResolutionCtrl = GetComponent<ResolutionController>();
  if (core::ClaimInstance(Instance, this, core::ClaimPolicy::FirstWins)) {
    ResolutionController::OfRig = m_cResolutionCtrl;
  }
  m_cResolutionCtrl->Start_Init();
  m_cResolutionCtrl->SetEnable(EnableResolutionChangeMode);
  for (const Ref<RawImage> image : {stickerRT, preivewRT, preivewRTforUI}) image->Owner()->SetActive(true);
  Set_CamResolutionMode(core::CameraResolutionMode::FullScreen);
}

void PhotographingManager::OnDestroy() {
  if (Instance == this) ResolutionController::OfRig = nullptr;  // A second rig takes nothing with it.
  core::ReleaseInstance(Instance, this);
}

// The flag stays set for the whole pause, so that Start_Recording can refuse a start that arrives
// meanwhile.
void PhotographingManager::OnApplicationPause(bool paused) {
  m_isAppPause = paused;
  if (paused) Stop_Recording();
}

void PhotographingManager::Update() {
  // Without `rt` the chain has not been built yet. A size change during a recording is not lost:
  // the sizes are compared again in each frame, so the first one after the recording picks it up.
  if (!rt || isRecording() || pendingStart_.IsRunning()) return;
  if (rt->Width() != Screen::Width() || rt->Height() != Screen::Height()) FollowScreen();
}

void PhotographingManager::FollowScreen() {
  // The AR camera and the extra cameras drawing over its picture, whether enabled now or not.
  std::vector<Ref<Camera>> drawers;
  // The cameras are gathered before ChangeARCamera, which replaces `rt`: afterwards nothing would
  // match the old texture. Disabled cameras are included, or they would draw into the old texture
  // once enabled.
  for (const Ref<Camera> camera : Scene::Current().FindAll<Camera>(Inactive::Include)) {
    if (camera != m_mainCamera && camera->targetTexture == rt) drawers.push_back(camera);
  }
  ChangeARCamera(nullptr);
  for (const Ref<Camera> camera : drawers) camera->targetTexture = rt;
  core::DevTool::SystemProcessLog(kCategory, "The capture follows the screen: {} x {}", rt->Width(), rt->Height());
}

void PhotographingManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  // These two requests return a value to the sender, read at the moment of asking; the loading
  // request below returns none.
  customer.Subscription_UniqueEventMessage(C_Photography::Req_U_GetResolutionMode, this,
                                           [this](Arguments) { return m_cResolutionCtrl->CurrentResolutionMode(); });
  customer.Subscription_UniqueEventMessage(C_Photography::Req_U_GetSquareBottomH, this,
                                           [this](Arguments) { return m_cResolutionCtrl->GetBottomUiHeight(); });
  customer.Subscription_EventMessage(C_Photography::Req_U_SetActiveLoadingUI, this,
                                     &PhotographingManager::SetActiveLoadingUI);
}

void PhotographingManager::SetActiveLoadingUI(Arguments args) {
  if (!args.empty()) loadingBG->SetEnabled(args.Flag(0));
}

void PhotographingManager::SetCamerasActive(bool active) {
  m_mainCamera->Owner()->SetActive(active);
  m_previewCamera->Owner()->SetActive(active);
  m_uiManager->SetActive(active);
}

// The format comes from the event manager's settings, so those must be stored before this is
// called. With a null `cam` the chain is still rebuilt, and the caller has to attach the cameras
// itself, as FollowScreen does.
void PhotographingManager::ChangeARCamera(Ref<Camera> cam) {
  Renew(rt, FunctPhotography->RenderSettings().RDFormat);
  if (cam) cam->targetTexture = rt;
  stickerRT->texture = rt;

  Renew(uirt, FunctPhotography->RenderSettings().RDFormat);
  uirt->SetName("UIRT");
  // Everything that draws into or shows the old texture is moved to the new one here; an image
  // left out would go on showing the released one.
  m_mainCamera->targetTexture = uirt;
  preivewRTforUI->texture = uirt;
  preivewRT->texture = uirt;
}

void PhotographingManager::PhotoCapture() {
  // The framing belongs to the recording then.
  if (m_cPhotographyCtrl->IsTakingFrames()) return void(m_cPhotographyCtrl->IsPhotoCapture({}, {}));
  Set_VideoSize();
  Start_CameraTexture();
  m_cPhotographyCtrl->IsPhotoCapture({}, {this, &PhotographingManager::Release_CameraTexture});
}

void PhotographingManager::Start_Recording(int keyFrameInterval) {
  // A second press within the waiting frame counts as a cancel, not as a stop.
  if (CancelPendingStart()) return;
  if (m_isAppPause) {
    // The event manager has already had the interface hidden, and no recording will follow whose
    // end could bring it back.
    if (!isRecording()) Announce(C_Photography::Cb_UIElementShow);
    Cancel_Recording();
  } else if (isRecording()) {
    core::DevTool::SystemLog(kCategory, "isRecording now. It will do 'Stop_Recording'");
    Stop_Recording();
  } else {
    pendingStart_ = StartTask(StartRecordingNextFrame(keyFrameInterval));
  }
}

Task PhotographingManager::StartRecordingNextFrame(int keyFrameInterval) {
  co_await NextFrame();
  // With the handle empty, a stop or cancel from here on goes to the recording and no longer to
  // this task.
  pendingStart_ = {};
  try {
    Set_VideoSize();
    Start_CameraTexture();
    // The buttons go away so that the user cannot change the capture area during the recording.
    SetModeButtonsActive(false);
    m_cPhotographyCtrl->StartVideoRecording(keyFrameInterval);
  } catch (const std::exception& error) {
    // The error ends here. The steps above are undone by hand, because a recording that never
    // started has no stop callback to do it.
    core::DevTool::SystemErrorLog(kCategory, "The recording did not start: {}", error.what());
    SetModeButtonsActive(true);
    Release_CameraTexture();
    Announce(C_Photography::Cb_UIElementShow);
  }
}

bool PhotographingManager::CancelPendingStart() {
  if (!pendingStart_.IsRunning()) return false;
  // The handle is emptied before the announcement, so a listener that starts again in response
  // finds no pending start.
  std::exchange(pendingStart_, {}).Stop();
  Announce(C_Photography::Cb_SuccessCancelRecording);
  return true;
}

void PhotographingManager::Stop_Recording() {
  if (CancelPendingStart()) return;
  // The clean-up waits for the controller's callback, so the preview camera keeps its target until
  // then. On false only the failure is announced, and the framing is left alone.
  m_cPhotographyCtrl->StopVideoRecording({this, [this](bool started) {
                                            if (!started) return Announce(C_Photography::Cb_FailStopRecording);
                                            SetModeButtonsActive(true);
                                            Release_CameraTexture();
                                          }});
}

void PhotographingManager::Cancel_Recording() {
  if (CancelPendingStart() || !isRecording()) return;
  m_cPhotographyCtrl->CancelRecording();
  Release_CameraTexture();
}

void PhotographingManager::SetModeButtonsActive(bool active) {
  // With mode changes disabled the buttons were hidden in Awake, and the end of a recording must
  // not show them.
  if (!EnableResolutionChangeMode) return;
  if (const Ref<SceneObject> buttons = m_cResolutionCtrl->ModeButton()) buttons->SetActive(active);
}

int PhotographingManager::GetVideoRowResolution() const {
  return m_currentVidoQuality == EVideoResolutionQuality::High ? VIDEO_WIDTH_HIGH : VIDEO_WIDTH_NORMAL;
}

void PhotographingManager::Set_VideoSize() {
  m_videoWidth = GetVideoRowResolution();
  // On a screen of 1125 x 2436, a width of 720 gives 1559.04, cut to 1559 and then to the even
  // 1558.
  m_videoHeight = EvenHeight(static_cast<float>(m_videoWidth), Screen::Aspect());
}

// Needs the sizes from Set_VideoSize. The image is switched on first, since it is what the preview
// camera looks at.
void PhotographingManager::Start_CameraTexture() {
  preivewRT->Owner()->SetActive(true);
  const Vec2 frame(m_videoWidth, m_videoHeight);
  if (EnableResolutionChangeMode) {
    Set_PreviewCamera(m_cResolutionCtrl->GetAreaSize(frame.x, frame.y), m_cResolutionCtrl->GetAreaPivot());
  } else {
    Set_PreviewCamera(frame, Vec2(0.5f));
  }
}

void PhotographingManager::Set_PreviewCamera(Vec2 areaSize, Vec2 areaPivot) {
  const Ref<RectTransform> canvas = m_previewCanvas->GetRectTransform();
  canvas->SetSizeDelta(Vec2(m_videoWidth, m_videoHeight));
  // An area 1080 high on a canvas scaled by 0.01 is 10.8 units high. The orthographic size is half
  // of that, 5.4, and a pivot of 0.6 puts the camera at a height of -1.08.
  const float worldHeight = areaSize.y * canvas->LocalScale().z;

  Camera& camera = *m_previewCamera;
  if (camera.targetTexture) camera.targetTexture->Release();
  camera.targetTexture = RenderTexture::GetTemporary(TruncateToInt(areaSize.x), TruncateToInt(areaSize.y));
  camera.SetAspect(areaSize.x / areaSize.y);
  camera.GetTransform()->SetPosition({canvas->Position().x, (0.5f - areaPivot.y) * worldHeight, -1});
  camera.orthographicSize = worldHeight * 0.5f;
  camera.SetEnabled(true);
}

void PhotographingManager::Release_CameraTexture() {
  if (m_previewCamera->targetTexture) m_previewCamera->targetTexture->Release();
  m_previewCamera->SetEnabled(false);
  preivewRT->Owner()->SetActive(false);
}

void PhotographingManager::Set_CamResolutionMode(core::CameraResolutionMode mode) {
  if (m_cResolutionCtrl) m_cResolutionCtrl->SetResolutionMode(mode);
}

void PhotographingManager::RegistResolutionChangeEvent(const ResolutionController::Listener& listener) {
  m_cResolutionCtrl->OnChangeAddListner(listener);
}

void PhotographingManager::UnRegistResolutionChangeEvent(const ResolutionController::Listener& listener) {
  m_cResolutionCtrl->OnChangeRemoveListner(listener);
}

}  // namespace quorva::capture
