#pragma once

#include "platform/ui/graphic.h"

namespace quorva::capture {

/// Cuts the image beside it to a square. The image's material must use the shader "UI/SquareClip".
class SquareClipImage final : public Behaviour {
 public:
  void SetClipSquareSize() {
    GetComponent<Graphic>()->material->SetVector("_SquareClipRect", {SquareSize * 0.5f, SquareSize * 0.5f, 0, 0});
  }

  float SquareSize = 100;  ///< In canvas units.

 private:
  void Awake() override { SetClipSquareSize(); }

  QUORVA_DESCRIBE(SquareClipImage, Behaviour, Fields(SquareSize), Methods(SetClipSquareSize));
};

}  // namespace quorva::capture
