#pragma once

#include "platform/ui/graphic.h"

namespace quorva::capture {

/// Cuts the image beside it to a square about its pivot. The image's material must use the shader "UI/SquareClip".
/// When it wakes, the image gets a copy of its material, which lives as long as the image or this holds it.
class SquareClipImage final : public Behaviour {
 public:
  void SetClipSquareSize() { material_->SetVector("_SquareClipRect", {SquareSize * 0.5f, SquareSize * 0.5f, 0, 0}); }

  float SquareSize = 100;  ///< In the image's own units.

 private:
  void Awake() override {
    Graphic& image = *GetComponent<Graphic>();
    image.material = material_ = image.material->Clone();
    SetClipSquareSize();
  }

  /// A canvas merges its graphics into one mesh, so the shader cannot tell by itself where this one is.
  void LateUpdate() override {
    if (material_) material_->SetMatrix("_WorldToImage", GetTransform()->WorldToLocal());
  }

  AssetRef<Material> material_;  ///< A copy of the image's, which others may share.

  QUORVA_DESCRIBE(SquareClipImage, Behaviour, Fields(SquareSize), Methods(SetClipSquareSize));
};

}  // namespace quorva::capture
