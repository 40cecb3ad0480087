/*
 * Records each drawing step as a closure that holds its arguments by value, and runs the steps in
 * recorded order on the camera target given to `Execute`. Sizes and texture names are resolved
 * during the run, so one recording serves targets of different sizes. Steps share textures through
 * the shader globals, so a temporary must be recorded before the steps that name it.
 */
#include "platform/render/command_buffer.h"

#include "platform/render/graphics.h"

namespace quorva {
namespace {

using Target = AssetRef<RenderTexture>;

AssetRef<Texture> Resolve(const TargetId& id, const Target& cameraTarget) {
  if (const auto* const texture = std::get_if<AssetRef<Texture>>(&id)) return *texture;
  if (const auto* const name = std::get_if<std::string>(&id)) return Shader::Globals().GetTexture(*name);
  return cameraTarget;
}

}  // namespace

void CommandBuffer::GetTemporary(std::string name, std::optional<Vec2i> size, RenderTextureFormat format) {
  commands_.push_back([=](const Target& cameraTarget) {
    // Read at each run: without a size, a 1920 by 1080 camera target gives a 1920 by 1080 texture.
    const Vec2i pixels = size.value_or(cameraTarget->Size());
    Shader::Globals().SetTexture(name, nullptr);  // So that the pool can hand out the last render's again.
    Shader::Globals().SetTexture(name, RenderTexture::GetTemporary(pixels.x, pixels.y, format));
  });
}

void CommandBuffer::Blit(TargetId source, TargetId destination, AssetRef<Material> material,
                         std::optional<size_t> pass) {
  commands_.push_back([=](const Target& cameraTarget) {
    const AssetRef<Texture> from = Resolve(source, cameraTarget);
    // Checked only now, as what a name stands for is not known while recording.
    const Target to = Resolve(destination, cameraTarget).As<RenderTexture>();
    if (!to) Fail("the destination of a blit is no render texture");
    material ? Graphics::Blit(from, to, material, pass) : Graphics::Blit(from, to);
  });
}

void CommandBuffer::SetGlobalTexture(std::string name, TargetId texture) {
  commands_.push_back(
      [=](const Target& cameraTarget) { Shader::Globals().SetTexture(name, Resolve(texture, cameraTarget)); });
}

void CommandBuffer::SetInvertCulling(bool invert) {
  commands_.push_back([=](const Target&) { Graphics::SetInvertCulling(invert); });
}

void CommandBuffer::Execute(const AssetRef<RenderTexture>& cameraTarget) const {
  for (const auto& command : commands_) command(cameraTarget);
}

}  // namespace quorva
