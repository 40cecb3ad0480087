/*
 * Resolves what a material draws with by laying its optional settings over those of its shader's
 * passes. An unset option falls through to the pass, and values that nobody has set fall back to
 * the shader's declared defaults. The queue and the depth writing also depend on whether the
 * material makes its shader blend.
 */
#include "platform/render/material.h"

namespace quorva {

AssetRef<Material> Material::Create(std::string_view shaderName) {
  AssetRef<Shader> shader = Shader::Find(shaderName);
  if (!shader) Fail("there is no shader \"{}\"", shaderName);
  return MakeAsset<Material>(std::move(shader));
}

AssetRef<Material> Material::Clone() const {
  AssetRef<Material> copy = MakeAsset<Material>(shader);
  // Assigns only the base part, the property values; the material's own fields follow one by one,
  // so a new field needs a line here too.
  static_cast<ShaderValues&>(*copy) = *this;
  copy->SetName(Name());
  copy->keywords = keywords;
  copy->blend = blend;
  copy->cull = cull;
  copy->depthTest = depthTest;
  copy->depthWrite = depthWrite;
  copy->renderQueue = renderQueue;
  return copy;
}

bool Material::HasProperty(std::string_view name) const {
  const ShaderSource::Property* const property = shader ? shader->Source().Find(name) : nullptr;
  // A property that the shader marks global does not count as the material's, so its fallback
  // comes from ShaderValues.
  return property && !property->global;
}

int Material::RenderQueue() const {
  if (renderQueue >= 0) return renderQueue;
  const int queue = shader ? shader->Source().queue : kOpaqueQueue;
  // The larger of the two, so that a shader already queued after the transparent draws is not
  // moved forward.
  return Blends() ? std::max(queue, kTransparentQueue) : queue;
}

bool Material::WritesOpaque(const ShaderValues* overrides) const {
  const std::string& alpha = shader ? shader->Source().opaqueAt : std::string();
  // Tests whether the options are set, not what they hold: even a blend set to Opaque gives false.
  if (alpha.empty() || renderQueue >= 0 || blend || depthTest || depthWrite) return false;
  const std::span<const float> given = overrides ? overrides->FindNumbers(alpha) : std::span<const float>();
  return (given.empty() ? GetFloat(alpha) : given.front()) >= 1;
}

RenderState Material::StateOf(const ShaderSource::Pass& pass) const {
  const RenderState& state = pass.state;
  // An explicit depthWrite wins even over blending; colorWrite has no option here and is the
  // pass's own.
  return {blend.value_or(state.blend), cull.value_or(state.cull), depthTest.value_or(state.depthTest),
          depthWrite.value_or(state.depthWrite && !Blends()), state.colorWrite};
}

Vec4 Material::Fallback(std::string_view name) const {
  return HasProperty(name) ? shader->Source().Find(name)->fallback : ShaderValues::Fallback(name);
}

}  // namespace quorva
