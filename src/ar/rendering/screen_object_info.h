#pragma once

#include "platform/math/vector.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace quorva::ar {

/// Where one screen sprite lies, in percent of the view from its bottom left, and how high it is.
struct ScreenObjectInfo {
  Vec2 screenPosPersent_FullScreen;
  Vec2 screenPosPersent_SquareScreen;  ///< Only x counts: the height within the area is that of the full screen.
  Vec2 screenSizePersent_FullScreen;   ///< Only y counts, in both: the width follows from `textureSize`.
  Vec2 screenSizePersent_SquareScreen;
  Ref<SceneObject> quadObject;
  Vec2 quadMoveData;  ///< A further shift, in fractions of the view.
  Vec2 textureSize{512};

  QUORVA_DESCRIBE(ScreenObjectInfo, void,
                  Fields(screenPosPersent_FullScreen, screenPosPersent_SquareScreen, screenSizePersent_FullScreen,
                         screenSizePersent_SquareScreen, quadObject, quadMoveData, textureSize));
};

}  // namespace quorva::ar
