#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/render/shader.h"

namespace quorva {

struct Bloom {
  float intensity = 1;
  float threshold = 0.8f;  ///< The brightness, from 0 to 1, above which a pixel glows.
  Color color = Color::White();

  QUORVA_DESCRIBE(Bloom, void, Fields(intensity, threshold, color));
};

struct ColorGrading {
  float exposure = 0;  ///< Stops.
  Color filter = Color::White();
  float saturation = 1;  ///< 0 is grey.
  float contrast = 1;

  QUORVA_DESCRIBE(ColorGrading, void, Fields(exposure, filter, saturation, contrast));
};

struct Vignette {
  float intensity = 0.5f;  ///< At 1 the corners have the full colour.
  float smoothness = 0.5f;
  Color color = Color::Black();

  QUORVA_DESCRIBE(Vignette, void, Fields(intensity, smoothness, color));
};

/// The effects to apply to a camera's image. One that is left out is off.
class PostProcessProfile final : public Asset {
 public:
  std::optional<Bloom> bloom;
  std::optional<float> chromaticAberration;  ///< From 0 to 1.
  std::optional<ColorGrading> colorGrading;
  std::optional<Vignette> vignette;

  QUORVA_DESCRIBE(PostProcessProfile, Asset, Fields(bloom, chromaticAberration, colorGrading, vignette));
};

/// What the effects are drawn with. The resource "PostProcessResources" is the standard one.
class PostProcessResources final : public Asset {
 public:
  AssetRef<Shader> shader;

  QUORVA_DESCRIBE(PostProcessResources, Asset, Fields(shader));
};

}  // namespace quorva
