#pragma once

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"

namespace quorva {

QUORVA_ENUM(LightType, Spot, Directional, Point);

/// Shines along its object's z, or all round for a point light. It casts no shadows.
class Light final : public Behaviour {
 public:
  LightType kind = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;      ///< Metres at which a point or spot light has faded out.
  float spotAngle = 30;  ///< Degrees across the cone.

 private:
  void OnEnable() override;
  void OnDisable() override;

  QUORVA_DESCRIBE(Light, Behaviour, Fields(kind, color, intensity, range, spotAngle));
};

}  // namespace quorva
