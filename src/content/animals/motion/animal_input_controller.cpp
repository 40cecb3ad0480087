/*
 * Polls the primary mouse button in every frame and passes its state to the animal named by the
 * latest spawn message. A message without an object leaves the target as it was.
 */
#include "content/animals/motion/animal_input_controller.h"

#include "platform/input/input.h"

namespace quorva::animals {
namespace {

ETouchState PointerState() {
  // The release is tested first, so a press and release within one frame count as UP.
  if (Input::GetMouseButtonUp()) return ETouchState::UP;
  if (Input::GetMouseButtonDown()) return ETouchState::DOWN;
  return Input::GetMouseButton() ? ETouchState::DRAGGING : ETouchState::NONE;
}

}  // namespace

void AnimalInputController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, this, &AnimalInputController::OnARObjSummon);
}

void AnimalInputController::OnARObjSummon(Arguments args) {
  if (const auto spawned = args[0].Or<Ref<SceneObject>>()) currentAnimal = spawned->GetComponent<IInteractionAnimal>();
}

void AnimalInputController::Update() {
  if (currentAnimal) currentAnimal->OnTouch(PointerState());
}

}  // namespace quorva::animals
