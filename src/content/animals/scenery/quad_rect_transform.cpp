/*
 * Fits a quad to part of the camera's view. Start must run first, since it finds the camera and
 * makes the quad its child; refreshes before that do nothing. Each refresh measures the view at
 * the chosen depth, picks a size, then places the quad by its pivot.
 */
#include "content/animals/scenery/quad_rect_transform.h"

#include "ar/session/ar_camera_manager.h"

namespace quorva::animals {

void QuadRectTransform::Start() {
  cam = ar::ARCameraManager::ARCamera();
  GetTransform()->SetParent(cam->GetTransform());
  GetTransform()->SetLocalPosition(kForward * CalcZOffset());
  GetTransform()->SetLocalRotation(Quat());
  RefreshIn(UpdateMode::Init);
}

void QuadRectTransform::RefreshIn(UpdateMode mode) {
  if (cam && updateMode == mode) RefreshScale();
}

void QuadRectTransform::RefreshScale() {
  const Vec2 size = FitInto(glm::abs(ViewPoint({1, 1}) - ViewPoint({0, 0})));
  // A centred pivot gives no shift. With pivot x 0 and width 2 the shift is -0.5, so the centre
  // moves 1 to the right and the left edge lands on the rectangle's x.
  const Vec2 shift = (pivot - 0.5f) * Vec2(pivotXFlip ? -1 : 1, pivotYFlip ? -1 : 1);
  GetTransform()->SetLocalScale(Vec3(size, 1) * scaleScala);
  GetTransform()->SetLocalPosition(ViewPoint({rect.x, rect.y}) - Vec3(size * shift, 0));
}

float QuadRectTransform::CalcZOffset() const {
  return ZOffset + (zMode == ZMode::Near ? cam->nearClipPlane : zMode == ZMode::Far ? cam->farClipPlane : 0);
}

Vec3 QuadRectTransform::ViewPoint(Vec2 viewport) const {
  const Transform& eye = *cam->GetTransform();
  return eye.InverseTransformDirection(cam->ViewportToWorldPoint(Vec3(viewport, CalcZOffset())) - eye.Position());
}

Vec2 QuadRectTransform::FitInto(Vec2 view) const {
  const Vec2 asked = view * Vec2(rect.width, rect.height);
  switch (stretchMode) {
    case StretchMode::Stretch:
      return asked;
    case StretchMode::Width:
      // A 100 by 50 texture asked to be 2 wide becomes 2 by 1.
      return TextureSize * (asked.x / TextureSize.x);
    case StretchMode::Height:
      return TextureSize * (asked.y / TextureSize.y);
    case StretchMode::OutSide:
      // The larger ratio covers both sides: a 100 by 100 texture in a 4 by 2 view becomes 4 by 4.
      // The rectangle's width and height play no part here.
      return TextureSize * std::max(view.x / TextureSize.x, view.y / TextureSize.y);
  }
  return Vec2(1);
}

}  // namespace quorva::animals
