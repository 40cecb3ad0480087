/*
 * Places objects in front of the AR camera, and ties content to the capture rig. The quad and
 * position behaviours take the camera in Start, become its children, and measure the view again
 * every frame through UnrotatedView. Since they then hang under the camera and not under their
 * content, ChildObjectLifeCycleController keeps a list of them to switch and destroy.
 * SubCameraController shows another camera's picture on a canvas through a render texture that it
 * creates and destroys itself.
 */
#include "face/effects/camera_space.h"

#include "ar/session/ar_camera_manager.h"
#include "capture/rig/photographing_manager.h"
#include "core/logging/dev_tool.h"
#include "platform/base/screen.h"
#include "platform/host/application.h"
#include "platform/render/shader.h"
#include "platform/ui/canvas.h"

namespace quorva::face {
namespace {

using core::DevTool::SystemLog;

/// The world points of viewport points, as the camera would see them unrotated.
class UnrotatedView final {
 public:
  // With the camera's rotation cleared, the picture's width and height lie along the world's x and
  // y, so plain differences of points measure them. Children of the camera turn with it: a world
  // position given to a child while this object lives is carried round when the destructor
  // restores the rotation.
  explicit UnrotatedView(Ref<Camera> camera) : transform_(camera->GetTransform()), camera_(camera) {
    rotation_ = transform_->Rotation();
    transform_->SetRotation(Quat());
  }
  ~UnrotatedView() {
    if (transform_) transform_->SetRotation(rotation_);
  }
  // A copy would restore the rotation a second time, at the end of its own life.
  UnrotatedView(const UnrotatedView&) = delete;

  Vec3 At(Vec3 viewport) const { return camera_->ViewportToWorldPoint(viewport); }

 private:
  Ref<Transform> transform_;
  Ref<Camera> camera_;
  Quat rotation_;
};

}  // namespace

void FullScreenQuad::Start() {
  cam = ar::ARCameraManager::ARCamera();
  if (!cam) return;
  const Ref<Transform> camera = cam->GetTransform();
  GetTransform()->SetParent(camera);
  GetTransform()->SetPosition(camera->Position() + camera->Forward() * Distance());
  // The direction runs from the camera to the quad, so the quad faces the same way as the camera
  // looks.
  GetTransform()->SetRotation(LookRotation(GetTransform()->Position() - camera->Position(), camera->Up()));
}

// The offset counts for the near plane only; the far quad lies at the far plane's distance.
float FullScreenQuad::Distance() const {
  return type == DISTANCETYPE::FAR ? cam->farClipPlane : cam->nearClipPlane + offset;
}

void FullScreenQuad::Update() {
  if (!cam) return;
  const float d = Distance();
  const UnrotatedView view(cam);
  // Opposite corners of the view at depth d give its size there. It is measured each frame, so
  // changes of the clip planes or field of view are followed.
  const Vec3 size = glm::abs(view.At({1, 1, d}) - view.At({0, 0, d}));
  // The tenth on top makes the quad reach past the picture's edges: a view 2 wide gives a scale of
  // 2.2.
  GetTransform()->SetLocalScale(Vec3(size.x, size.y, 1) * 1.1f);
}

void ScreenFitQuad::Start() {
  cam = ar::ARCameraManager::ARCamera();
  if (!cam) return;
  GetTransform()->SetParent(cam->GetTransform(), Keep::LocalPose);
  GetTransform()->SetRotation(Euler(0, 180, 0));
}

void ScreenFitQuad::Update() {
  if (!cam) return;
  const float z = cam->nearClipPlane + ZOffset;
  const UnrotatedView view(cam);
  const Vec3 full = glm::abs(view.At({1, 1, z}) - view.At({0, 0, z}));
  Vec2 size;
  // Width and Heigh take both sides from one side of the view, while Mix uses each for its own.
  // For a view of 2 by 4 and a rect of 0.5 by 0.5, Width gives 1 by 1, Heigh 2 by 2 and Mix 1 by
  // 2.
  switch (matchMode) {
    case MatchMode::Width:
      size = {full.x * rect.width, full.x * rect.height};
      break;
    case MatchMode::Heigh:
      size = {full.y * rect.width, full.y * rect.height};
      break;
    case MatchMode::Mix:
      size = {full.x * rect.width, full.y * rect.height};
      break;
  }
  const Application& application = Application::Current();
  const bool mirrored = application.platform == RuntimePlatform::Android && !application.isEditor;
  // Only the scale is negated; the shift below needs the positive width.
  GetTransform()->SetLocalScale({mirrored ? -size.x : size.x, size.y, 1});
  // The shift runs from the quad's middle to the pivot, with pivot.x counted from the right and
  // pivot.y from the bottom. At width 2, pivot.x 1 gives -1, so the middle goes 1 to the right of
  // the point, which is then on the left edge.
  const Vec3 shift(size.x * ((1 - pivot.x) - 0.5f), size.y * (pivot.y - 0.5f), 0);
  GetTransform()->SetPosition(view.At({rect.x, rect.y, z}) - shift);
}

void SetScreenPosition::Start() {
  cam = ar::ARCameraManager::ARCamera();
  if (cam) GetTransform()->SetParent(cam->GetTransform());
}

void SetScreenPosition::Update() {
  if (!cam) return;
  // The offset applies to both planes here: a far plane at 100 with ZOffset -1 gives 99.
  const float z = (camMode == ScreenCamMode::Far ? cam->farClipPlane : cam->nearClipPlane) + ZOffset;
  // The position set below is right only for a child of the camera, which turns with it when the
  // view ends.
  GetTransform()->SetParent(cam->GetTransform());
  const UnrotatedView view(cam);
  GetTransform()->SetPosition(view.At({Position.x, Position.y, z}));
}

void InitialTransformSetterToCamera::Start() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (!camera) return;
  // Parented first, as the local values below are relative to the camera. A part that is not set
  // keeps what the parenting leaves.
  GetTransform()->SetParent(camera->GetTransform());
  if (isSetPosition) GetTransform()->SetLocalPosition(localPosition);
  if (isSetRotation) GetTransform()->SetLocalRotation(Euler(localRotation));
}

void FallowTarget::Awake() {
  if (!target) return;
  // The offset is in world axes and does not turn with the target. Once detached, the object no
  // longer inherits its former parent's movement.
  offset = GetTransform()->Position() - target->Position();
  GetTransform()->SetParent(nullptr);
}

void FallowTarget::Update() {
  if (target) GetTransform()->SetPosition(target->Position() + offset);
}

// Sets the world rotation anew each frame, so a parent's turning does not carry over.
void FixRotation::LateUpdate() { GetTransform()->SetRotation(Euler(rotation)); }

void ChildObjectLifeCycleController::Reset() {
  const auto add = [&]<class T>() {
    for (const Ref<T>& component : GetComponentsInChildren<T>()) gameObjects.push_back(component->Owner());
  };
  // The lambda has no argument from which T could be deduced, so the type is given by calling the
  // operator by name. An object with two of these components is listed twice.
  add.operator()<FullScreenQuad>();
  add.operator()<InitialTransformSetterToCamera>();
  add.operator()<ScreenFitQuad>();
  add.operator()<SetScreenPosition>();
  add.operator()<FallowTarget>();
}

void ChildObjectLifeCycleController::OnEnable() {
  if (!isUseEnable) return;
  for (const Ref<SceneObject>& object : gameObjects) {
    if (object) object->SetActive(true);
  }
}

void ChildObjectLifeCycleController::OnDisable() {
  if (!isUseDisable) return;
  for (const Ref<SceneObject>& object : gameObjects) {
    if (object) object->SetActive(false);
  }
}

// Runs whatever isUseEnable and isUseDisable say. Entries that are already gone are skipped.
void ChildObjectLifeCycleController::OnDestroy() {
  for (const Ref<SceneObject>& object : gameObjects) {
    if (object) Destroy(object);
  }
}

void PhotographingParentHelper::Awake() {
  if (!target) target = GetTransform();
  const Ref<capture::PhotographingManager> rig = capture::PhotographingManager::Instance;
  if (!rig) return LogError("PhotographingParentHelper: there is no capture rig");
  Ref<Transform> layer;
  switch (parent) {
    case Parent::StickerCanvas:
      layer = rig->mainCanvas() ? rig->mainCanvas()->GetTransform() : nullptr;
      break;
    case Parent::StickerCamera:
      layer = rig->mainCamera() ? rig->mainCamera()->GetTransform() : nullptr;
      break;
    case Parent::PreviewCanvas:
      layer = rig->previewCanvas() ? rig->previewCanvas()->GetTransform() : nullptr;
      break;
    case Parent::PreviewCamera:
      layer = rig->previewCamera() ? rig->previewCamera()->GetTransform() : nullptr;
      break;
    default:
      return;
  }
  // Without the chosen layer the target stays under its present parent.
  if (layer) target->SetParent(layer, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

void SubCameraController::Init(Ref<Camera> camera, Ref<RectTransform> stickerCanvas, int depth,
                               RenderTextureFormat rdFormat) {
  subCamera = camera;
  if (RT || rawImg || subCamera || rawImgMat) Release();
  subCamera = camera;
  if (!camera || !stickerCanvas) return;

  const Ref<SceneObject> holder = SceneObject::Create(camera->Owner()->Name() + "_rawImg", stickerCanvas);
  holder->GetTransform()->SetLocalPosition(Vec3(0));
  holder->GetTransform()->SetLocalRotation(Quat());
  holder->GetTransform()->SetLocalScale(Vec3(1));
  const Ref<RectTransform> rect = holder->AddComponent<RectTransform>();
  rawImg = holder->AddComponent<RawImage>();
  // Touches pass through the picture to what lies beneath.
  rawImg->raycastTarget = false;
  // Anchors in opposite corners with a zero size delta stretch the image over the whole canvas.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});

  (void)depth;  // Our render textures take a depth buffer when what is drawn needs one.
  // Takes the screen's size at this moment; a later change of size needs another Init.
  RT = MakeAsset<RenderTexture>(Screen::Width(), Screen::Height(), rdFormat);
  RT->SetName(camera->Owner()->Name() + "_RT");
  camera->targetTexture = RT;
  rawImg->texture = RT;

  // A material of its own keeps the changes below away from the one the image came with, and lets
  // Release destroy it.
  rawImgMat = rawImg->material ? rawImg->material->Clone() : MakeAsset<Material>();
  rawImgMat->shader = Shader::Find("UI/CustomRenderTexture");
  rawImgMat->SetFloat("_BrightnessReduction", 1);
  rawImg->material = rawImgMat;
  // The image starts out as active as the camera's object; afterwards OnEnable and OnDisable
  // switch it.
  holder->SetActive(camera->Owner()->ActiveInHierarchy());
  SystemLog("SubCameraController", "Add new subCamera - {} / isActivate: {}", camera->Owner()->Name(),
            camera->Owner()->ActiveInHierarchy() ? "True" : "False");
}

// The camera and the image let go of the texture before it is destroyed. The image, texture and
// material are set to null afterwards, so a repeated call passes over them; subCamera is kept.
void SubCameraController::Release() {
  constexpr std::string_view kCategory = "SubCameraController";
  if (subCamera) {
    SystemLog(kCategory, "sub Camera Release{}", subCamera->Owner()->Name());
    subCamera->targetTexture = nullptr;
  }
  if (rawImg) {
    SystemLog(kCategory, "Destroy rawImage - {}", rawImg->Owner()->Name());
    rawImg->texture = nullptr;
    Destroy(rawImg->Owner());
    rawImg = nullptr;
  }
  if (RT) {
    SystemLog(kCategory, "RT Release - {}", RT->Name());
    RT->Release();
    RT->Destroy();
    RT = nullptr;
  }
  if (rawImgMat) {
    SystemLog(kCategory, "RawImage Material Release");
    rawImgMat->Destroy();
    rawImgMat = nullptr;
  }
}

void SubCameraController::OnEnable() {
  if (rawImg) rawImg->Owner()->SetActive(true);
}

void SubCameraController::OnDisable() {
  if (rawImg) rawImg->Owner()->SetActive(false);
}

}  // namespace quorva::face
