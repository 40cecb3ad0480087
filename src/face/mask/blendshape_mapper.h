#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/enum.h"

namespace quorva::face {

/// The slots of a mask's blend shapes: 0 to 50 are the engine's weights, in their order; the engine drives neither
/// `TongueOut` nor `Max`.
QUORVA_ENUM(BlendShapeLocation, BrowDownLeft, BrowDownRight, BrowInnerUp, BrowOuterUpLeft, BrowOuterUpRight, CheekPuff,
            CheekSquintLeft, CheekSquintRight, EyeBlinkLeft, EyeBlinkRight, EyeLookDownLeft, EyeLookDownRight,
            EyeLookInLeft, EyeLookInRight, EyeLookOutLeft, EyeLookOutRight, EyeLookUpLeft, EyeLookUpRight,
            EyeSquintLeft, EyeSquintRight, EyeWideLeft, EyeWideRight, JawForward, JawLeft, JawOpen, JawRight,
            MouthClose, MouthDimpleLeft, MouthDimpleRight, MouthFrownLeft, MouthFrownRight, MouthFunnel, MouthLeft,
            MouthLowerDownLeft, MouthLowerDownRight, MouthPressLeft, MouthPressRight, MouthPucker, MouthRight,
            MouthRollLower, MouthRollUpper, MouthShrugLower, MouthShrugUpper, MouthSmileLeft, MouthSmileRight,
            MouthStretchLeft, MouthStretchRight, MouthUpperUpLeft, MouthUpperUpRight, NoseSneerLeft, NoseSneerRight,
            TongueOut, Max);

/// Which engine weight drives which blend shape of a mask, and how; saved with the mask.
class BlendshapeMapper final : public Asset {
 public:
  /// One blend shape of one mesh and the weight that drives it.
  struct Item {
    int meshIndex = 0;  ///< Into the controller's `skinnedMeshRenderers`.
    std::string meshName;
    std::string meshShapeName;
    int meshShapeIndex = 0;
    /// The engine weight; -1 when no name matched.
    BlendShapeLocation mappingIndex = BlendShapeLocation::Max;
    float minValue = 0;  ///< The engine weight that gives an empty shape.
    float maxValue = 1;  ///< ... and a full one.
    float ratio = 1;

    QUORVA_DESCRIBE(Item, void,
                    Fields(meshIndex, meshName, meshShapeName, meshShapeIndex, mappingIndex, minValue, maxValue,
                           ratio));
  };

  /// One name for each `BlendShapeLocation`, as the engine's shapes are called.
  static const std::array<std::string_view, 53> DEMShapeNames;

  std::vector<Item> items;  ///< Applied in this order.

 private:
  QUORVA_DESCRIBE(BlendshapeMapper, Asset, Fields(items));
};

}  // namespace quorva::face
