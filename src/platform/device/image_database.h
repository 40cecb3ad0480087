#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace quorva {

class Texture2D;

struct ReferenceImage {
  std::string name;
  AssetRef<Texture2D> texture;
  float width = 0;  ///< Of the print, in metres; 0 if it is not known.

  bool operator==(const ReferenceImage&) const = default;

  QUORVA_DESCRIBE(ReferenceImage, void, Fields(name, texture, width));
};

/// The printed images to look for, in both integrations. A running session follows additions.
class ImageDatabase final : public Asset {
 public:
  std::vector<ReferenceImage> images;

 private:
  QUORVA_DESCRIBE(ImageDatabase, Asset, Fields(images));
};

}  // namespace quorva
