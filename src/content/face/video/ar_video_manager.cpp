/*
 * Stages one face video at a time on two canvases, one near the AR camera's far plane and one near
 * its near plane. A controller drives it: EnableContent as it wakes, PrepareContent once its video
 * is ready, DisableContent as it goes. Between these, SetVisibleOutCamera is told whether the face
 * is in view and plays, pauses, shows or hides accordingly. `updateMeshSwitch` marks the span in
 * which a prepared video is on stage, and the face meshes are a pool that grows and is reused from
 * video to video.
 */
#include "content/face/video/ar_video_manager.h"

#include <utility>

#include "ar/session/ar_camera_manager.h"
#include "content/face/video/callibration_via_pixel_size.h"
#include "content/face/video/real_face_mesh_filter.h"
#include "core/behaviour/singleton.h"
#include "core/bus/channels.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/host/application.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/show.h"
#include "shell/bridge/native_event_warpper.h"

namespace quorva::content::face {
namespace {

using Bus = core::MessageCustomer_Base;
using namespace core::Channel;

constexpr float kLoadingHideDelay = 0.5f;  // Seconds after the video is prepared.
constexpr float kBackFromFar = 50;         // The video's distance in front of the far plane.

Ref<RectTransform> RectOf(const Ref<Component>& component) {
  return component ? component->Owner()->GetOrAddComponent<RectTransform>() : nullptr;
}

/// An instance of the authored material, so that what one video sets does not reach the asset.
AssetRef<Material> Own(const AssetRef<Material>& material) { return material ? material->Clone() : nullptr; }

}  // namespace

void ARVideoManager::Awake() {
  core::ClaimInstance(instance, this, core::ClaimPolicy::LastWins);
  // Lower case, and compared as it is by DeviceOffsetFor, so a video's device entries match only
  // when written in lower case.
  deviceModel = ToLower(Application::Current().deviceModel);
  LogInfo("Device Model : {}", deviceModel);
  backCanvasRect = RectOf(backCanvas);
  backRawImageRect = RectOf(backRawImage);
  frontRawImageRect = RectOf(frontRawImage);
  ReadScreenSize();
  if (backRawImage) backRawImage->texture = nullptr;
  if (frontRawImage) frontRawImage->texture = nullptr;
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (camera) cameraTextureHelper = camera->Owner()->AddComponent<ar::ARCameraTextureHelper>();
  // With a far plane at 1000 the back canvas stands at 950; with a near plane at 0.1 and the
  // default offset the front one stands at 0.11. Both stay hidden until LayOut.
  for (const auto& [canvas, distance] : {std::pair(backCanvas, camera ? camera->farClipPlane - kBackFromFar : 0),
                                         std::pair(frontCanvas, camera ? camera->nearClipPlane + nearOffsetZ : 0)}) {
    if (!canvas) continue;
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = distance;
    canvas->Owner()->SetActive(false);
  }
  if (realFaceMeshFilter) realFaceMeshFilter->Owner()->SetActive(true);
  updateMeshSwitch = false;
}

// Read in every frame because the canvas can change size, and the face-mesh calibration takes its
// aspect ratio from these numbers.
void ARVideoManager::Update() { ReadScreenSize(); }

void ARVideoManager::OnDestroy() {
  if (cameraTextureHelper) Destroy(cameraTextureHelper);
}

void ARVideoManager::ReadScreenSize() {
  if (!backCanvasRect) return;
  screenWidth = static_cast<int>(backCanvasRect->Size().x);
  screenHeight = static_cast<int>(backCanvasRect->Size().y);
}

void ARVideoManager::EnableContent(Ref<ARVideoController> videoController) {
  Bus::SendEventMessage(C_Native::Cb_OnContentActivate);
  if (LoadingObj) LoadingObj->SetActive(true);
  // A hide still waiting from the previous video would take the indicator away while this one
  // loads.
  loadingHide.Stop();
  controller = videoController;
  if (realFaceMeshFilter) {
    realFaceMeshFilter->isUpdateRealSkinColor = controller->isUpdateRealSkinColor;
    realFaceMeshFilter->noseLerpVariable = controller->noseLerpVariable;
    realFaceMeshFilter->isUpdateMeshFilter = !controller->isVideoOnly;
    // Material and mask fall back separately: a video with a mask but no material gets its mask on
    // the default material.
    const AssetRef<Material> face =
        controller->CustomFaceMaterial ? controller->CustomFaceMaterial : DefaultFaceMaterial;
    if (face) {
      realFaceMeshFilter->SetMaterial(face);
      if (const AssetRef<Material>& own = realFaceMeshFilter->material()) {
        own->SetTexture("_MaskTex", controller->CustomFaceMaskTex ? controller->CustomFaceMaskTex : DefaultFaceMaskTex);
      }
    }
  }
  updateMeshSwitch = false;
  // The whole pool, not this video's count: if the last video used three meshes and this one uses
  // one, the other two would stay on view.
  if (!controller->isVideoOnly) SetFaceMeshesActive(static_cast<int>(FaceMeshList.size()), false);
}

void ARVideoManager::PrepareContent(Ref<ARVideoController> videoController, AssetRef<RenderTexture> renderTexture) {
  if (!videoController || !renderTexture) return;
  RTWidth = renderTexture->Width();
  RTHeight = renderTexture->Height();
  HideLoadingLater();
  videoPlayer = videoController->Player();
  director = videoController->PlayableDirector();
  LayOut(*videoController, renderTexture);
  updateMeshSwitch = true;
  if (!videoController->isVideoOnly) SetFaceMeshesActive(videoController->FaceCount(), true);
}

void ARVideoManager::LayOut(const ARVideoController& video, const AssetRef<RenderTexture>& texture) {
  const Vec2 whole(static_cast<float>(RTWidth), static_cast<float>(RTHeight));
  const bool general = video.videoType == VideoType::General;
  const bool halves = video.videoType == VideoType::FrontMaskVideo;
  // In a side-by-side video of 1920 by 1080 each layer is 960 by 1080. Both images are given the
  // whole texture, but are sized for one half.
  const Vec2 layer = halves ? Vec2(whole.x / 2, whole.y) : whole;
  // Without a material of its own an image shows its texture plainly; a material gets it as "_MainTex".
  if (backRawImage) {
    backRawImage->texture = texture;
    backRawImage->material = halves ? Own(backMaterial) : nullptr;
  }
  // The canvases first: an inactive one has not measured the view.
  SetShown(backCanvas, true);
  SetShown(frontCanvas, !general);
  // Makes the canvas measure itself now, as SetRawImageSize reads its size in the next step.
  if (backCanvas) backCanvas->ForceUpdate();
  SetRawImageSize(layer, backRawImageRect);
  if (!general && frontRawImage) {
    frontRawImage->texture = texture;
    frontRawImage->material = Own(halves ? frontMaterial : frontMaskTexMaterial);
    if (!halves && frontRawImage->material)
      frontRawImage->material->SetTexture("_MaskTex", video.VideoFrontMaskTexture);
    SetRawImageSize(layer, frontRawImageRect);
  }
  // The front camera's picture is mirrored: so is the video, by its image or by its materials.
  const Vec3 scale = general ? Vec3(-1, 1, 1) : Vec3(1, 1, 1);
  for (const Ref<RectTransform>& rect : {backRawImageRect, frontRawImageRect}) {
    if (rect) rect->SetLocalScale(scale);
  }
  if (general) return;
  for (const Ref<RawImage>& image : {frontRawImage, backRawImage}) {
    if (!image) continue;
    if (image->material) image->material->SetFloat("_Flip", 1);
    image->Owner()->SetActive(false);
    image->Owner()->SetActive(true);
  }
}

void ARVideoManager::HideLoadingLater() {
  loadingHide.Stop();
  if (!LoadingObj) return;
  // The task holds the object itself, not the manager, and tests it because the object may be gone
  // when the delay ends.
  loadingHide = CallAfter(kLoadingHideDelay, [loading = LoadingObj] {
    if (loading) loading->SetActive(false);
  });
}

void ARVideoManager::DisableContent(Ref<ARVideoController> videoController) {
  if (LoadingObj && !LoadingObj->ActiveSelf()) {
    LoadingObj->SetActive(true);
    loadingHide.Stop();
  }
  // When videos follow each other, the new controller has already registered before the old one is
  // destroyed; only the current one may clear these.
  if (videoController == controller) {
    controller = nullptr;
    videoPlayer = nullptr;
    director = nullptr;
    SetFaceMeshesActive(static_cast<int>(FaceMeshList.size()), false);
  }
  updateMeshSwitch = false;
}

// Makes as many meshes as the index needs: with two in the pool, index 4 adds three. The lists
// grow together, with a null where a component is missing, so one index means the same mesh in
// each of them.
Ref<SceneObject> ARVideoManager::GetFaceMesh(int index) {
  if (index < 0) Fail("face mesh {} does not exist", index);
  if (!FaceMeshPrefab) Fail("the video manager has no face-mesh template");
  while (static_cast<int>(FaceMeshList.size()) <= index) {
    const Ref<SceneObject> made = Instantiate(FaceMeshPrefab, GetTransform());
    FaceMeshList.push_back(made);
    faceRendererList.push_back(made->GetComponent<MeshRenderer>());
    faceMeshAnimatorList.push_back(made->GetOrAddComponent<Animator>());
    callibrationList.push_back(made->GetComponent<CallibrationViaPixelSize>());
  }
  return FaceMeshList[static_cast<std::size_t>(index)];
}

Ref<Animator> ARVideoManager::GetFaceMeshAnimator(int index) {
  // Called for its effect: it makes the mesh, so that the list below is long enough for the index.
  GetFaceMesh(index);
  const auto at = [index](const std::vector<bool>& list) {
    return index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)];
  };
  for (const Ref<CallibrationViaPixelSize>& callibration : callibrationList) {
    if (!callibration || !controller) continue;
    callibration->UseLocalScale = at(controller->CallibrationUseLocalScaleList);
    callibration->UseBillboard = at(controller->UseBillboardList);
    callibration->UseBillboardRotasionZ = at(controller->UseBillboardRotationZList);
  }
  return faceMeshAnimatorList[static_cast<std::size_t>(index)];
}

// Scales the video to the view's height, then checks the width. On a view of 1000 by 2000 a video
// of 1000 by 500 becomes 4000 by 2000, which is too wide: `Inside` shrinks it to 1000 by 500,
// while `Height` keeps it and records 2000 / 500 = 4 for the calibration. A video of 500 by 2000
// fits as it is.
void ARVideoManager::SetRawImageSize(Vec2 v, Ref<RectTransform> rect) {
  if (!rect || v.x <= 0 || v.y <= 0) return;
  ReadScreenSize();
  const auto sw = static_cast<float>(screenWidth);
  const auto sh = static_cast<float>(screenHeight);
  const Vec2 fitted = v * (sh / v.y);
  isVerticalLetterBoxedVideo = fitted.x > sw;
  Vec2 size = fitted;
  if (controller && controller->videoFit == VideoFit::Height) {
    VideoRenderHeightScala = isVerticalLetterBoxedVideo ? fitted.y / (v.y * sw / v.x) : 1;
  } else if (isVerticalLetterBoxedVideo) {
    size = v * (sw / v.x);
  }
  rect->SetSize(size);
}

void ARVideoManager::SetVisibleOutCamera(bool isVisible) {
  // The real face reports in every frame; only a change pauses or starts the video, so that a video paused by the
  // sound switch stays paused while the face stays in view.
  const bool changed = std::exchange(isVisibleOutCamera, isVisible) != isVisible;
  // Without a controller the flag is still recorded, and the next video reads it when it is
  // prepared.
  if (controller && changed) {
    if (const Ref<VideoPlayer>& player = controller->Player()) {
      if (player->IsPlaying() && !isVisible) player->Pause();
      if (!player->IsPlaying() && isVisible && shell::NativeEventWarpper::IsSoundOn()) player->Play();
    }
    controller->ShowAnimationImage(isVisible);
  }
  // Done in each call, not just on a change, because `updateMeshSwitch` can turn on while the face
  // stays in view.
  for (const Ref<SceneObject>& object : VisibleObjs) {
    if (object) object->SetActive(isVisible && updateMeshSwitch);
  }
  if (GuideObj) GuideObj->SetActive(!isVisible);
  if (controller) SetFaceMeshesActive(controller->FaceCount(), isVisible && !controller->isVideoOnly);
}

void ARVideoManager::SetFaceMeshesActive(int count, bool active) {
  // Cut to the pool's size, so that a larger count does not reach past the list.
  for (int i = 0; i < std::min(count, static_cast<int>(FaceMeshList.size())); ++i) {
    if (const Ref<SceneObject>& mesh = FaceMeshList[static_cast<std::size_t>(i)]) mesh->SetActive(active);
  }
}

void ARVideoManager::ShowMesh() {
  if (controller && !controller->isVideoOnly) SetFaceMeshesActive(controller->FaceCount(), true);
}

void ARVideoManager::UnShowMesh() {
  if (controller && !controller->isVideoOnly) SetFaceMeshesActive(controller->FaceCount(), false);
}

void ARVideoManager::MuteOn() {
  AudioListener::SetPaused(true);
  if (controller) controller->MuteOn();
}

// The listener resumes at once, but the controller plays the video only while the face is in view.
void ARVideoManager::MuteOff() {
  AudioListener::SetPaused(false);
  if (controller) controller->MuteOff();
}

void ARVideoManager::Refresh_RawImageSize() {
  if (!controller || RTWidth <= 0) return;
  const Vec2 whole(static_cast<float>(RTWidth), static_cast<float>(RTHeight));
  const Vec2 layer = controller->videoType == VideoType::FrontMaskVideo ? Vec2(whole.x / 2, whole.y) : whole;
  SetRawImageSize(layer, backRawImageRect);
  SetRawImageSize(layer, frontRawImageRect);
}

}  // namespace quorva::content::face
