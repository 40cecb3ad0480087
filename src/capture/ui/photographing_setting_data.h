#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/render/texture_format.h"

namespace quorva::capture {

/// Capture settings for one content at one location, as a data asset that packages may carry.
/// Shared through `AssetRef` by whoever reads it.
class PhotographingSettingData final : public Asset {
 public:
  std::string locationId;
  std::string contentId;
  float MaxRecordingTime = 5;
  int Depth = 24;
  RenderTextureFormat RdFormat = RenderTextureFormat::ARGB32;
  TextureFormat Format = TextureFormat::ARGB32;

  QUORVA_DESCRIBE(PhotographingSettingData, Asset,
                  Fields(locationId, contentId, MaxRecordingTime, Depth, RdFormat, Format));
};

}  // namespace quorva::capture
