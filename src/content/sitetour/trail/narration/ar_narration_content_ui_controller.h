#pragma once

#include "platform/assets/template.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class RectTransform;
}  // namespace quorva

namespace quorva::trail {

/// A narration button that stands on the screen over a point of the room, and answers its first tap only.
/// Its button is a copy made under `btnParent`, and goes with it; its world point is an object made under this
/// one and handed to the plane spawner.
class ARNarrationContentUIController final : public Behaviour {
 public:
  /// Puts the button up, and the point on the plane spawner's anchor; `onClickAct` hears the first tap.
  void Init(Action onClickAct);

  AssetRef<Template> narBtnPrefab;  ///< Holds a button.
  Ref<RectTransform> btnParent;     ///< The canvas rectangle that the button stands on.

 private:
  void LateUpdate() override;

  Ref<RectTransform> btnRectTrf;
  Ref<SceneObject> narWorldPosObj;

  QUORVA_DESCRIBE(ARNarrationContentUIController, Behaviour, Fields(narBtnPrefab, btnParent));
};

}  // namespace quorva::trail
