#pragma once

#include "platform/base/enum.h"
#include "platform/render/camera.h"

namespace quorva::animals {

/// The last three keep the texture's proportions: by the rectangle's width, by its height, or covering the view.
QUORVA_ENUM(StretchMode, Stretch, Width, Height, OutSide);
/// From where the depth is measured: the camera, or one of its clipping planes.
QUORVA_ENUM(ZMode, Zero, Near, Far);
QUORVA_ENUM(UpdateMode, Init, EachFrame, AfterEachFrame);

/// Moves its object, a unit quad, under the AR camera, and sizes it to a rectangle of the view.
class QuadRectTransform final : public Behaviour {
 public:
  void RefreshScale();

 private:
  void Start() override;
  void Update() override { RefreshIn(UpdateMode::EachFrame); }
  void LateUpdate() override { RefreshIn(UpdateMode::AfterEachFrame); }
  void RefreshIn(UpdateMode mode);

  float CalcZOffset() const;
  /// In the camera's own axes, unscaled.
  Vec3 ViewPoint(Vec2 viewport) const;
  Vec2 FitInto(Vec2 view) const;

  Vec2 TextureSize{100};
  StretchMode stretchMode = StretchMode::Stretch;
  Rect rect{0.5f, 0.5f, 1, 1};  ///< In viewport units; its x and y are where the pivot goes.
  ZMode zMode = ZMode::Zero;
  float ZOffset = 0;
  Vec2 pivot{0.5f};
  bool pivotXFlip = false;
  bool pivotYFlip = false;
  UpdateMode updateMode = UpdateMode::Init;
  Vec3 scaleScala{1};
  Ref<Camera> cam;

  QUORVA_DESCRIBE(QuadRectTransform, Behaviour,
                  Fields(TextureSize, stretchMode, rect, zMode, ZOffset, pivot, pivotXFlip, pivotYFlip, updateMode,
                         scaleScala),
                  Methods(RefreshScale));
};

}  // namespace quorva::animals
