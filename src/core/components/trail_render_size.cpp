#include "core/components/trail_render_size.h"

#include "platform/base/log.h"
#include "platform/render/trail_renderer.h"

namespace quorva::core {

void TrailRenderSize::Awake() {
  startWidth = trailRenderer->startWidth;
  if (const Ref<Component> animal = GetComponentInParent<ISummonedAnimal>().As<Component>()) {
    target = animal->GetTransform();
  } else {
    LogError("SummonedAnimal Not Found Error");
    SetEnabled(false);
  }
}

void TrailRenderSize::Update() {
  if (trailRenderer && target) trailRenderer->startWidth = startWidth * target->LocalScale().x;
}

}  // namespace quorva::core
