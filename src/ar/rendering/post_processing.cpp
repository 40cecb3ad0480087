/*
 * Puts a node's post-processing profile on a camera and takes it off again when it no longer
 * applies. Package objects arrive through `ContentMainVOPConvert`, which applies a profile unless
 * its package is already in force; `ContentStart` follows, and an empty `selectedQEL` there means
 * that no profile was brought. `CurrentPostProcessingKey` names the package in force, so it has to
 * change together with the components.
 */
#include "ar/rendering/post_processing.h"

#include "ar/session/ar_camera_manager.h"
#include "core/logging/dev_tool.h"
#include "platform/assets/resources.h"
#include "platform/render/post_process.h"

namespace quorva::ar {
namespace {

constexpr std::string_view kCategory = "PostProcess";
constexpr std::string_view kTag = "PostProcessing";
constexpr std::string_view kLayer = "PostProcessing";

template <class T>
Ref<T> Equip(Ref<Camera> camera, std::string_view noteOnAdding) {
  // Noted before the add, since afterwards an added component looks like a found one.
  if (!camera->GetComponent<T>()) core::DevTool::SystemLog(kCategory, noteOnAdding);
  return camera->GetOrAddComponent<T>();
}

Ref<Camera> CreateOverlayCamera(const Camera& arCamera) {
  const Ref<SceneObject> object = SceneObject::Create("Post-Processiong Camera", arCamera.GetTransform());
  object->SetLayer(LayerNamed(kLayer));

  const Ref<Camera> camera = object->AddComponent<Camera>();
  // Clearing only the depth leaves the AR picture standing beneath.
  camera->clearFlags = ClearFlags::Depth;
  camera->cullingMask = LayerMask::Of(kLayer);
  camera->fieldOfView = arCamera.fieldOfView;  // Or what it draws would lie beside the picture.
  camera->nearClipPlane = arCamera.nearClipPlane;
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_Photography::Req_AddNewSubCamera, camera);
  return camera;
}

}  // namespace

void PostProcessingContent::SetPostProcessing(Ref<Camera> camera, const core::IVOPDataProperty& vop,
                                              LayerMask volumeLayer) {
  const Ref<PostProcessLayer> layer = Equip<PostProcessLayer>(camera, "layer add");
  const Ref<PostProcessVolume> volume = Equip<PostProcessVolume>(camera, "volum add");
  CurrentPostProcessingKey = vop.QELdata;

  layer->Init(Resources::Load<PostProcessResources>("PostProcessResources"));
  layer->volumeTrigger = camera->GetTransform();
  layer->volumeLayer = volumeLayer;
  volume->isGlobal = true;
  volume->profile = vop.VOPData().Or<AssetRef<PostProcessProfile>>();
  core::DevTool::SystemLog(kCategory, "Setting Success");
}

bool PostProcessingContent::RemovePostProcessing(Ref<Camera> camera) {
  // The key is emptied even when the camera is gone, so that the same package counts as new next
  // time.
  if (std::exchange(CurrentPostProcessingKey, {}).empty() || !camera) return false;
  DestroyImmediate(camera->GetComponent<PostProcessVolume>());
  DestroyImmediate(camera->GetComponent<PostProcessLayer>());
  core::DevTool::SystemLog(kCategory, "Setting Dispose");
  return true;
}

void QuorvaAR_PostProcessing::ContentMainVOPConvert(const std::string&, const std::string&,
                                                    const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag != kTag) return;
  FollowCameraDirection();
  selectedQEL = vop->QELdata;
  // Comes after `selectedQEL` is set, so that a node bringing the same package again keeps its
  // profile in `ContentStart`.
  if (selectedQEL == CurrentPostProcessingKey) return;

  if (!vfxCamera) vfxCamera = CreateOverlayCamera(*ARCameraManager::ARCamera());
  SetPostProcessing(vfxCamera, *vop, LayerMask::Of(kLayer));
}

void QuorvaAR_PostProcessing::FollowCameraDirection() {
  const Ref<Camera> arCamera = ARCameraManager::ARCamera();
  const bool back = ARCameraManager::ARCameraDir() == EDeviceCameraDir::BackFacing;
  // A restart takes the profile away with the camera or off it, and the same package must then be applied again.
  const bool inForce = vfxCamera && vfxCamera->GetComponent<PostProcessLayer>();
  // After a switch from front to back, `vfxCamera` is still the overlay camera, so the comparison
  // sets false against true and `Dispose` destroys that camera. From back to front it sets true
  // against false, and only the components come off the AR camera.
  if (!inForce || (vfxCamera == arCamera) != back) Dispose();
  if (back) {
    vfxCamera = arCamera;
  } else if (vfxCamera == arCamera) {
    vfxCamera = nullptr;
  }
}

void QuorvaAR_PostProcessing::ContentStart(const std::string&, const std::string&, const std::string&) {
  if (std::exchange(selectedQEL, {}).empty()) Dispose();
}

void QuorvaAR_PostProcessing::Dispose() {
  if (!RemovePostProcessing(vfxCamera)) return;
  if (vfxCamera != ARCameraManager::ARCamera()) Destroy(vfxCamera->Owner());
  vfxCamera = nullptr;
}

void QuorvaAR_PostProcessing_LocalBuildTest::ContentMainVOPConvert(const std::string&, const std::string&,
                                                                   const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag != kTag) return;
  if (vop->QELdata.empty()) return core::DevTool::SystemErrorLog(kCategory, "postProcessingKey is null");
  selectedQEL = vop->QELdata;
  // The camera hangs on the AR camera, whose children a restart destroys. Testing for it has the
  // same package applied again, to a new copy.
  if (postCamera && selectedQEL == CurrentPostProcessingKey) return;

  if (!postCamera) {
    postCamera = Instantiate(PostCameraPrefab, ARCameraManager::ARCamera()->GetTransform())->GetComponent<Camera>();
  }
  core::DevTool::SystemLog(kCategory, "Setting Change");
  SetPostProcessing(postCamera, *vop, LayerMask::All());
}

void QuorvaAR_PostProcessing_LocalBuildTest::ContentStart(const std::string&, const std::string&, const std::string&) {
  if (selectedQEL.empty()) Dispose();
}

}  // namespace quorva::ar
