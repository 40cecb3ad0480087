/*
 * Both components remember where they were authored, move under the AR camera, and from then on
 * check in each frame that this home still exists before they measure and place their pictures.
 * The measuring works in world axes, so the camera's rotation is set to none for the length of
 * each refresh and then put back. What hangs below the camera turns back with it and ends up
 * square to the view.
 */
#include "content/face/controller/screen_quads.h"

#include "ar/session/ar_camera_manager.h"

namespace quorva::content::face {
namespace {

// Applied to the scale only, after the position is worked out, so a picture reaches past its
// computed edges by 5% of its size on each side.
constexpr float kOversize = 1.1f;
constexpr float kDepthShare = 0.99f;  // Of the far plane's distance: just in front of it.

/// While it lives, the camera's axes are the world's.
auto Straighten(Ref<Transform> camera) {
  // The caller must keep the result in a named variable: a discarded one would put the rotation
  // back at once, before anything is measured.
  const Quat saved = camera->Rotation();
  camera->SetRotation(Quat());
  return ScopeExit([camera, saved] { camera->SetRotation(saved); });
}

/// The view's width and height at that distance from the camera.
Vec2 ViewAt(const Camera& camera, float distance) {
  // Needs the straightened camera: only then does the line between opposite corners split into
  // width along x and height along y. Corners at (-4, -3) and (4, 3) give a view of 8 by 6.
  const Vec3 low = camera.ViewportToWorldPoint({0, 0, distance});
  const Vec3 high = camera.ViewportToWorldPoint({1, 1, distance});
  return glm::abs(Vec2(high - low));
}

/// Hangs the object under the camera, on its far plane, facing away from it.
Ref<Camera> HangUnderCamera(Transform& object) {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (!camera) Fail("there is no AR camera to hang the picture under");
  const Ref<Transform> eye = camera->GetTransform();
  const auto straight = Straighten(eye);
  object.SetParent(eye);
  // Set after the change of parent, so the place is right wherever the object stood before.
  object.SetPosition(eye->Position() + eye->Forward() * camera->farClipPlane);
  object.SetForward(object.Position() - eye->Position(), eye->Up());
  return camera;
}

// The move is in fractions of the view: (0.1, 0) in a view 8 wide shifts by 0.8 along x. It counts
// as sideways on the screen only while the camera is straight.
Vec3 Shift(Vec2 move, Vec2 view) { return Vec3(view.x * move.x, view.y * move.y, 0); }

/// The object whose end is the picture's: the parent that it was authored under, or itself at the scene's root.
Ref<Transform> HomeOf(Transform& picture) {
  const Ref<Transform> parent = picture.Parent();
  // At the scene's root the object is its own home, so the check for a lost home cannot fire while
  // it lives.
  return parent ? parent : Ref<Transform>(&picture);
}

/// True, having destroyed the picture, once the object that it was authored under has gone with its content.
bool OutlivedContent(const Ref<Transform>& home, Component& picture) {
  if (home) return false;
  Destroy(picture.Owner());
  return true;
}

}  // namespace

void FaceContentFullScreenQuad::Start() {
  // Has to come before the move under the camera, after which the parent would be the camera
  // itself.
  home = HomeOf(*GetTransform());
  cam = HangUnderCamera(*GetTransform());
  // Without a texture the sizes stay 0, and each refresh returns early.
  if (!resourceSprite) return;
  resourceSpriteWitdh = static_cast<float>(resourceSprite->Width());
  resourceSpriteHeight = static_cast<float>(resourceSprite->Height());
  resourceSpriteRatio = resourceSpriteWitdh / resourceSpriteHeight;
}

void FaceContentFullScreenQuad::Update() {
  if (!OutlivedContent(home, *this)) RefreshScale();
}

void FaceContentFullScreenQuad::RefreshScale() {
  if (!cam || resourceSpriteWitdh <= 0 || resourceSpriteHeight <= 0) return;
  const Ref<Transform> eye = cam->GetTransform();
  const auto straight = Straighten(eye);
  const float far = cam->farClipPlane;
  const Vec2 view = ViewAt(*cam, far);
  // Fits the height first, then widens if the sides would show. In a view of 8 by 6, a 100 by 100
  // picture starts at 0.06, which is only 6 wide, so the scale becomes 0.08 and the picture 8 by
  // 8.
  float scale = view.y / resourceSpriteHeight;
  if (resourceSpriteWitdh * scale < view.x) scale = view.x / resourceSpriteWitdh;
  const Vec3 size(resourceSpriteWitdh * scale, resourceSpriteHeight * scale, 1);
  Vec3 position = eye->Position() + eye->Forward() * far;
  // In that example the centre rises by (8 - 6) / 2 = 1, which puts the lower edge at 1 - 4 = -3,
  // the view's own. Without the pivot the surplus is cut equally above and below.
  if (size.y > view.y && bPivotBottom) position += eye->Up() * ((size.y - view.y) * 0.5f);
  GetTransform()->SetPosition(position);
  GetTransform()->SetLocalScale(size * kOversize);
}

void FaceContentFullScreenQuadManager::Start() {
  home = HomeOf(*GetTransform());
  cam = HangUnderCamera(*GetTransform());
}

void FaceContentFullScreenQuadManager::Update() {
  if (OutlivedContent(home, *this)) return;
  RefreshQuadScale();
  RefreshObjectScale();
}

void FaceContentFullScreenQuadManager::RefreshQuadScale() {
  if (!cam) return;
  const Ref<Transform> eye = cam->GetTransform();
  const auto straight = Straighten(eye);
  const Vec2 view = ViewAt(*cam, cam->farClipPlane);
  const Vec3 centre = eye->Position() + eye->Forward() * (cam->farClipPlane * kDepthShare);
  for (const ScreenQuadInfo& info : screenQuadInfoList) {
    if (!info.quadObject || info.textureSize.x <= 0 || info.textureSize.y <= 0) continue;
    // For a view of 8 by 6, a band from 0 to 50 and a 200 by 100 texture, the scale is 0.03 and
    // the width 6. That is too narrow, so it becomes 0.04 and the picture 8 by 4, taller than its
    // band of 3.
    float scale = (info.persent_Up - info.persent_Down) * 0.01f * view.y / info.textureSize.y;
    if (info.textureSize.x * scale < view.x) scale = view.x / info.textureSize.x;
    const Vec3 size(info.textureSize * scale, 1);
    // Anchors the lower edge to the band's lower limit: in the example 2 + 0 - 3 = -1 is the
    // centre and -3 the edge, so surplus height grows upwards.
    Vec3 position = centre + eye->Up() * (size.y * 0.5f + view.y * info.persent_Down * 0.01f - view.y * 0.5f);
    if (info.quadMoveData != Vec2()) position += Shift(info.quadMoveData, view);
    const Ref<Transform> quad = info.quadObject->GetTransform();
    // A world position, valid for the straightened camera; the quad has to be below the camera to
    // turn back with it.
    quad->SetPosition(position);
    quad->SetLocalScale(size * kOversize);
  }
}

void FaceContentFullScreenQuadManager::RefreshObjectScale() {
  if (!cam) return;
  const Ref<Transform> eye = cam->GetTransform();
  const auto straight = Straighten(eye);
  const Vec2 view = ViewAt(*cam, cam->farClipPlane);
  const Vec3 centre = eye->Position() + eye->Forward() * (cam->farClipPlane * kDepthShare);
  for (const ScreenObjectQuadInfo& info : screenQuadObjectInfoList) {
    if (!info.quadObject) continue;
    Vec3 size;
    if (info.textureSize.x > 0 && info.textureSize.y > 0) {
      // The height is the given share and the width follows the texture's proportions: 50% of a
      // view 6 high with a 200 by 100 texture gives 6 by 3.
      size = Vec3(info.textureSize * (view.y * info.screenSizePersent.y * 0.01f / info.textureSize.y), 1);
    } else {
      const float side = view.x * info.screenSizePersent.x * 0.01f;
      size = Vec3(side, side, 1);
    }
    const Vec2 spot = info.ScreenPosPersent() * 0.01f;
    // The spot counts from the bottom left, the offset from the centre: in a view of 8 by 6, (50,
    // 50) gives no offset and (0, 0) gives (-4, -3).
    const Vec3 position = centre + eye->Up() * (view.y * spot.y - view.y * 0.5f) +
                          eye->Right() * (view.x * spot.x - view.x * 0.5f) + Shift(info.quadMoveData, view);
    const Ref<Transform> quad = info.quadObject->GetTransform();
    quad->SetLocalScale(size * kOversize);
    quad->SetPosition(position);
  }
}

}  // namespace quorva::content::face
