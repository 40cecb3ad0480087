#include "core/components/destroyers.h"

namespace quorva::core {

void DestroyComponent::Awake() {
  for (const Ref<Component> component : components) Destroy(component);
  Destroy(this);
}

void DestroyScreenFitQuad::Awake() {
  Destroy(GetComponent<IScreenFitQuad>().As<Component>());
  Destroy(this);
}

}  // namespace quorva::core
