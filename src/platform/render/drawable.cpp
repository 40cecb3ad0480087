/*
 * Lists a drawable with the render system from its enabling until its disabling.
 */
#include "platform/render/drawable.h"

#include "platform/render/render_system.h"

namespace quorva {

void Drawable::OnEnable() { RenderSystem::Get().drawables.Add(this); }

void Drawable::OnDisable() { RenderSystem::Get().drawables.Remove(this); }

}  // namespace quorva
