#pragma once

#include "platform/render/texture_2d.h"
#include "platform/scene/scene.h"

namespace quorva::ar {

/// The scene's mask of the people in the camera's picture.
class SegmentationTexture final : public SceneSystem {
 public:
  /// Opaque on people. It is fetched once for each camera image, and keeps its last picture when that fails.
  static AssetRef<Texture2D> PersonMask();

 private:
  void Shutdown() override { _personMask = nullptr; }
  void Refresh();

  AssetRef<Texture2D> _personMask = MakeAsset<Texture2D>(1, 1);
  std::int64_t timestamp_ = 0;
};

/// Publishes the person mask for shaders such as "AR/BehindPeople": "_SegmentationMaskTexture", and the screen's
/// corners in it as "_SegmentationUvTopLeftRight" and "_SegmentationUvBottomLeftRight".
class ARCoreSegmentationRenderer final : public Behaviour {
 public:
  void ResetToBlackTexture();

 private:
  void Update() override;

  QUORVA_DESCRIBE(ARCoreSegmentationRenderer, Behaviour, Methods(ResetToBlackTexture));
};

}  // namespace quorva::ar
