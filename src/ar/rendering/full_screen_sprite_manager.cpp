/*
 * Lays out background quads in the camera's view from percentages of the screen. Starting fixes
 * the camera and the action that each frame runs; that action supplies the capture mode and the
 * dim bands to the layout. All positions are worked out with the camera briefly turned straight,
 * and the quads, as its descendants, turn back with it.
 */
#include "ar/rendering/full_screen_sprite_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "core/logging/dev_tool.h"

namespace quorva::ar {
namespace {

constexpr float kDepthShare = 0.99f;  // Of the far plane's distance, so that a quad is not clipped.
constexpr float kOversize = 1.1f;

/// While it lives, the camera's axes are the world's.
auto Straighten(Ref<Transform> camera) {
  // The result must be held in a variable: dropped at once, it would restore the rotation before
  // any work is done.
  const Quat saved = camera->LocalRotation();
  camera->SetRotation(Quat());
  return ScopeExit([camera, saved] { camera->SetLocalRotation(saved); });
}

struct Layout {
  Vec3 center;  ///< Of the view, at the quads' distance.
  Vec2 view;    ///< Its size at the far plane.
  bool square;
  float bottom;
  float top;
};

void Place(const ScreenObjectInfo& info, const Layout& layout) {
  const Vec2 size = layout.square ? info.screenSizePersent_SquareScreen : info.screenSizePersent_FullScreen;
  const Vec2 position = layout.square ? info.screenPosPersent_SquareScreen : info.screenPosPersent_FullScreen;
  // The height alone sets the scale, and the width follows the texture. A view 10 high, a size of
  // 50 and a texture of 100 by 200 give 0.025 per pixel, so 2.5 by 5 before the oversize.
  const float metresPerPixel = layout.view.y * size.y / 100 / info.textureSize.y;
  // The height is squeezed between the dim bands: with a bottom of 0.2, a top of 0.1 and a
  // position of 50 it is 0.2 + 0.7 * 0.5 = 0.55. Without bands it stays 0.5.
  const Vec2 inView(position.x / 100,
                    layout.bottom + (1 - layout.bottom - layout.top) * info.screenPosPersent_FullScreen.y / 100);

  const Ref<Transform> quad = info.quadObject->GetTransform();
  quad->SetLocalScale(Vec3(info.textureSize * metresPerPixel, 1) * kOversize);
  // Taking away 0.5 measures from the middle of the view, where the centre lies.
  quad->SetPosition(layout.center + Vec3((inView - 0.5f + info.quadMoveData) * layout.view, 0));
}

}  // namespace

void FullScreenSpriteManager::Start() {
  photographingResolutionController = core::IPhotographingResolutionController::OfRig;
  // A camera set beforehand means that its owner drives the layout, so the action is left as
  // given.
  if (cam) {
    core::DevTool::SystemLog("FullScreenSpriteManager", "isEditorTestMode");
  } else {
    cam = ARCameraManager::ARCamera();
    ScreenResolutionCallBack = {this, &FullScreenSpriteManager::FollowCaptureArea};
  }

  const Ref<Transform> eye = cam->GetTransform();
  const auto straight = Straighten(eye);
  GetTransform()->SetParent(eye);
  // Set while the camera is straight, so that the offset stays directly ahead of it when its
  // rotation returns.
  GetTransform()->SetWorldPose({eye->Position() + kForward * cam->farClipPlane, Quat()});
}

void FullScreenSpriteManager::FollowCaptureArea() {
  const auto area = photographingResolutionController;
  if (!area) return UpdateSprites(core::CameraResolutionMode::FullScreen, 0, 0);
  UpdateSprites(area->CurrentResolutionMode(), area->GetBottomDimHeightRatio(), area->GetTopDimHeightRatio());
}

void FullScreenSpriteManager::UpdateSprites(core::CameraResolutionMode mode, float bottomDimRatio, float topDimRatio) {
  if (!cam) return;
  const auto straight = Straighten(cam->GetTransform());
  const float far = cam->farClipPlane;
  const bool square = bPositionMove && mode != core::CameraResolutionMode::FullScreen;
  // With the axes aligned, the two opposite corners differ only in x and y, which gives the view's
  // width and height.
  const Layout layout{
      .center = cam->GetTransform()->Position() + kForward * (far * kDepthShare),
      .view = glm::abs(Vec2(cam->ViewportToWorldPoint({1, 1, far}) - cam->ViewportToWorldPoint({0, 0, far}))),
      .square = square,
      .bottom = square ? bottomDimRatio : 0,
      .top = square ? topDimRatio : 0};
  for (const ScreenObjectInfo& info : screenObjectInfoList) {
    if (info.quadObject) Place(info, layout);
  }
}

}  // namespace quorva::ar
