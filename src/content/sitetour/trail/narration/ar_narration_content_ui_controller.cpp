/*
 * Keeps a screen button over a point in the room. Init makes the button and an empty world object,
 * which the plane spawner receives, and LateUpdate copies that object's place to the canvas each
 * frame.
 */
#include "content/sitetour/trail/narration/ar_narration_content_ui_controller.h"

#include "core/bus/message_customer.h"
#include "core/util/canvas_point.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace quorva::trail {

void ARNarrationContentUIController::Init(Action onClickAct) {
  // Checked before anything is made, so a failure here leaves no half-built button.
  if (!narBtnPrefab || !btnParent) Fail("the narration button needs its template and its parent");
  const Ref<SceneObject> buttonObj = Instantiate(narBtnPrefab, btnParent->GetTransform());
  const Ref<Button> button = buttonObj->GetComponentInChildren<Button>(Inactive::Include);
  if (!button) Fail("the narration button's template has no button");
  button->onClick.Connect({button, [button, act = std::move(onClickAct)] {
                             // Handlers are dropped before the action runs, so a second tap finds
                             // none.
                             button->onClick.Clear();
                             if (act) act();
                           }});
  btnRectTrf = buttonObj->GetComponent<RectTransform>();

  narWorldPosObj = SceneObject::Create("NarWorldPosObj");
  narWorldPosObj->GetTransform()->SetParent(GetTransform(), Keep::LocalPose);
  core::MessageCustomer_Base::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, narWorldPosObj);
}

void ARNarrationContentUIController::LateUpdate() {
  // Before Init there is neither button nor point, and nothing is moved.
  if (!btnRectTrf || !narWorldPosObj || !btnParent) return;
  btnRectTrf->SetAnchoredPosition(
      core::UtilFunctions::WorldPosToCanvasPoint(narWorldPosObj->GetTransform()->Position(), btnParent));
}

}  // namespace quorva::trail
