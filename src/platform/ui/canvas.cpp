/*
 * Fits a root canvas to its screen or camera, then has its content laid out and submitted. Nested
 * canvases pass updates up to the root, whose render mode and camera decide for them. Submission
 * goes through `ForceUpdate`, which sets the scale and size before the content settles, since the
 * layout depends on both.
 */
#include "platform/ui/canvas.h"

#include "platform/base/screen.h"
#include "platform/ui/canvas_content.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_system.h"

namespace quorva {
namespace {

constexpr float kSmallestScale = 0.01f;

/// Whatever the parents' poses and scales are.
void Place(Transform& transform, const Pose& pose, float worldScale) {
  // Under a parent scaled by 4, a world scale of 2 becomes a local 0.5. A parent flattened to zero
  // gives no finite result, and the old local scale stays.
  const Vec3 inherited = transform.Parent() ? transform.Parent()->LossyScale() : Vec3(1);
  transform.SetWorldPose(pose);
  if (IsFinite(worldScale / inherited)) transform.SetLocalScale(worldScale / inherited);
}

}  // namespace

Canvas::Canvas() : content_(std::make_unique<CanvasContent>(this)) {}
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::RootCanvas() const {
  // Which canvas is outermost changes only with the hierarchy, and a destroyed one reads as null.
  const std::uint64_t version = Scene::Current().HierarchyVersion();
  if (root_ && rootVersion_ == version) return root_;
  const Ref<Transform> parent = GetTransform()->Parent();
  // Starting from the parent keeps the canvas from finding itself.
  const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  root_ = outer ? outer->RootCanvas() : const_cast<Canvas*>(this);
  rootVersion_ = version;
  return root_;
}

bool Canvas::IsOverlay() const {
  const Canvas& root = *RootCanvas();
  return root.renderMode == RenderMode::ScreenSpaceOverlay ||
         (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}

Ref<Camera> Canvas::EventCamera() const {
  if (IsOverlay()) return nullptr;
  const Ref<Camera> own = RootCanvas()->worldCamera;
  // A world-space canvas without a camera of its own is reached through the main one.
  return own ? own : Camera::Main();
}

Vec2 Canvas::PixelSize() const {
  const Ref<Camera> camera = EventCamera();
  return camera ? camera->PixelSize() : Vec2i(Screen::Width(), Screen::Height());
}

void Canvas::ForceUpdate() {
  if (!IsRoot()) return RootCanvas()->ForceUpdate();
  FitView();
  content_->Settle();
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  UiSystem::Get().canvases.Add(this);
  if (IsRoot()) FitView();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  UiSystem::Get().canvases.Remove(this);
}

void Canvas::Submit(Camera& camera, DrawList& calls) {
  if (!IsRoot() || IsOverlay() || (renderMode == RenderMode::ScreenSpaceCamera && worldCamera != &camera)) return;
  ForceUpdate();
  content_->Submit(calls);
}

void Canvas::SubmitOverlay(DrawList& calls) {
  if (!IsRoot() || !IsOverlay()) return;
  ForceUpdate();
  content_->Submit(calls);
}

void Canvas::FitView() {
  RectTransform& rect = *GetRectTransform();
  if (const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) scaler->Apply();
  // The negated test catches NaN as well as zero and negatives; the size below is divided by this.
  if (!(scaleFactor > kSmallestScale)) scaleFactor = kSmallestScale;
  if (renderMode == RenderMode::WorldSpace) return;

  rect.SetPivot(Vec2(0.5f));
  // At a scale of 1.5, a screen of 1920 by 1080 gives a rectangle of 1280 by 720 units.
  rect.SetSize(PixelSize() / scaleFactor);
  if (IsOverlay()) {
    Place(rect, {{PixelSize() / 2.0f, 0}, {}}, scaleFactor);
  } else {
    FaceCamera(rect);
  }
}

void Canvas::FaceCamera(RectTransform& rect) const {
  const Camera& camera = *worldCamera;
  // The projection, not the field of view: that of an AR camera is set from outside, and may be off centre.
  const Vec3 bottom = camera.ViewportToWorldPoint({0.5f, 0, planeDistance});
  const Vec3 top = camera.ViewportToWorldPoint({0.5f, 1, planeDistance});
  // The view's height at the plane is spread over the rectangle's units: 9 world units over a
  // height of 900 make a scale of 0.01. The size must therefore be set before.
  Place(rect, {(bottom + top) / 2.0f, camera.GetTransform()->Rotation()}, Distance(bottom, top) / rect.Size().y);
}

}  // namespace quorva
