#pragma once

#include "platform/reflect/describe.h"
#include "platform/render/texture_format.h"

namespace quorva::core {

/// How a content may be photographed. It travels with the content's session settings, and on the bus (as the second
/// argument of `Cb_ARCameraChangeEnd`) as a `Shared<PhotographyConfig>`.
struct PhotographyConfig {
  bool NotSupportPhotography = false;
  RenderTextureFormat RDFormat = RenderTextureFormat::ARGB32;  ///< Of the texture that the AR camera draws on.
  TextureFormat Format = TextureFormat::ARGB32;
  float MaxRecordingTime = 5;  ///< No limit: a change of it only rebuilds the render chain.
  int Depth = 24;

  QUORVA_DESCRIBE(PhotographyConfig, void, Fields(NotSupportPhotography, RDFormat, Format, MaxRecordingTime, Depth));
};

}  // namespace quorva::core
