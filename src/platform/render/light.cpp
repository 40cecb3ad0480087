/*
 * Keeps each light in the render system's list while it is enabled.
 */
#include "platform/render/light.h"

#include "platform/render/render_system.h"

namespace quorva {

void Light::OnEnable() { RenderSystem::Get().lights.Add(this); }

void Light::OnDisable() { RenderSystem::Get().lights.Remove(this); }

}  // namespace quorva
