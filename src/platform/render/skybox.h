#pragma once

#include "platform/render/draw_call.h"
#include "platform/scene/behaviour.h"

namespace quorva {

class Camera;

/// What the camera on the same object draws behind everything, when it clears to a skybox.
class Skybox final : public Behaviour {
 public:
  /// A quad that fills the camera's view. Its shader finds the direction of each pixel from the world position.
  DrawCall Backdrop(const Camera& camera) const;

  AssetRef<Material> material;

  QUORVA_DESCRIBE(Skybox, Behaviour, Fields(material));
};

}  // namespace quorva
