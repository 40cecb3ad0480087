#include "platform/render/shader.h"

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/render/gl/context.h"
#include "platform/render/render_system.h"

namespace quorva {
namespace {

std::string ReadInclude(std::string_view name) {
  return std::string(Resources::Require<TextAsset>(fmt::format("shaders/include/{}.glsl", name))->Text());
}

}  // namespace

Shader::Shader(std::string_view text) : source_(ShaderSource::Parse(text, ReadInclude)) {}

AssetRef<Shader> Shader::Find(std::string_view name) {
  return Resources::Load<Shader>(fmt::format("shaders/{}.shader", name));
}

ShaderValues& Shader::Globals() { return RenderSystem::Get().globals; }

const gl::Program* Shader::Variant(size_t pass, const std::string& defines) {
  gl::EnsureContext();
  auto [entry, isNew] = variants_.try_emplace({pass, defines});
  std::optional<gl::Program>& program = entry->second;
  if (isNew || (program && !program->handle)) program = Compile(pass, defines);
  return program ? &*program : nullptr;
}

std::optional<gl::Program> Shader::Compile(size_t pass, const std::string& defines) const {
  const auto stage = [&](std::string_view define, const std::string& body) {
    return fmt::format("#version 300 es\n#define {}\n{}{}{}", define, defines, source_.shared, body);
  };
  try {
    const ShaderSource::Pass& stages = source_.passes.at(pass);
    return gl::Program::Link(stage("VERTEX", stages.vertex), stage("FRAGMENT", stages.fragment));
  } catch (const Error& error) {
    LogError("Pass {} of the shader \"{}\" does not compile: {}", pass, Name(), error.what());
    return std::nullopt;
  }
}

}  // namespace quorva
