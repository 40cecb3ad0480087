#pragma once

#include <string>

#include "platform/assets/template.h"
#include "platform/math/vector.h"
#include "platform/reflect/describe.h"

namespace quorva::core {

/// One billboard of a site's package: what to place, where on its map, and the key of its texts.
struct BillboardObject {
  int index = 0;     ///< Shown in the log only.
  std::string memo;  ///< The object's name, and the suffix of its title's and body's text ids.
  AssetRef<Template> objectPrefab;
  Vec3 position{0};     ///< Local, under the map's anchor.
  Vec3 eulerAngles{0};  ///< Degrees.
  float localScale = 1;
  float detectRadius = 0;  ///< Kept, not read.
  float detectAngle = 0;

  QUORVA_DESCRIBE(BillboardObject, void,
                  Fields(index, memo, objectPrefab, position, eulerAngles, localScale, detectRadius, detectAngle));
};

}  // namespace quorva::core
