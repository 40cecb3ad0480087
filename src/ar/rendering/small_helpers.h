#pragma once

#include "core/util/dictionaries.h"
#include "platform/render/shader.h"
#include "platform/scene/behaviour.h"

namespace quorva::ar {

/// Publishes its position as "_GridMiddlePos", around which the shader "AR/Grid" shows.
class MaskPlaneCtrl final : public Behaviour {
  void Update() override;

  QUORVA_DESCRIBE(MaskPlaneCtrl, Behaviour);
};

/// What `OffsetDistance` is counted from: `Custom` is the camera itself, and `None` leaves the distance alone.
QUORVA_ENUM(eOverideDistanceType, None, Custom, Near, Far);

/// Has the AR camera draw the canvas on its object.
class SetCanvasCameraAsARCamera final : public Behaviour {
  void Start() override;

  eOverideDistanceType overideDistanceType = eOverideDistanceType::Near;
  float OffsetDistance = 0.01f;

  QUORVA_DESCRIBE(SetCanvasCameraAsARCamera, Behaviour, Fields(overideDistanceType, OffsetDistance));
};

/// Shaders to be kept loaded, in named groups.
class ShaderResourceProperty final : public Asset {
 public:
  core::DictionaryOfStringAndShaders shaderList;

  QUORVA_DESCRIBE(ShaderResourceProperty, Asset, Fields(shaderList));
};

}  // namespace quorva::ar
