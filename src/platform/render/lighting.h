#pragma once

#include "platform/render/ambient_probe.h"
#include "platform/render/cubemap.h"

namespace quorva {

class View;

/// `Gradient` uses the three colours; `Skybox` the probe, which stands for the real surroundings.
QUORVA_ENUM(AmbientMode, Skybox, Gradient);

/// `Ambient` surfaces mirror the ambient light; `Custom` ones the cubemap.
QUORVA_ENUM(ReflectionMode, Ambient, Custom);

/// The light of a scene that comes from no `Light`, and how many of those are drawn.
class Lighting final {
 public:
  /// The current scene's.
  static Lighting& Get();

  /// For the camera: tells lit shaders of the light as seen from `eye`.
  void Apply(View& view, Vec3 eye) const;

  AmbientMode ambientMode = AmbientMode::Gradient;
  Color ambientSky{0.66f, 0.69f, 0.74f};
  Color ambientEquator{0.55f, 0.55f, 0.56f};
  Color ambientGround{0.40f, 0.38f, 0.35f};
  AmbientProbe ambientProbe;

  ReflectionMode reflectionMode = ReflectionMode::Ambient;
  AssetRef<Cubemap> customReflection;

  /// How many lights are drawn besides the brightest directional one; 8 at most.
  int pixelLightCount = 4;
};

}  // namespace quorva
