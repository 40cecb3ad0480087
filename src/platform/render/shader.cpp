#include "platform/render/shader.h"

#include <GLES3/gl3.h>

#include <atomic>

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl_worker.h"
#include "platform/render/render_system.h"

namespace quorva {
namespace {

std::string ReadInclude(std::string_view name) {
  return std::string(Resources::Require<TextAsset>(fmt::format("shaders/include/{}.glsl", name))->Text());
}

}  // namespace

Shader::Shader(std::string_view text) : source_(ShaderSource::Parse(text, ReadInclude)) {}

// An unused resource that is unloaded goes so; its programs are deleted here, and the driver would otherwise link one
// that had been deleted under it.
Shader::~Shader() { OnDestroy(); }

AssetRef<Shader> Shader::Find(std::string_view name) {
  return Resources::Load<Shader>(fmt::format("shaders/{}.shader", name));
}

ShaderValues& Shader::Globals() { return RenderSystem::Get().globals; }

/// The worker's side of a program that it compiles: written there before `done` is set.
struct Shader::Linking {
  std::string vertex;
  std::string fragment;
  std::vector<gl::Program::Uniform> uniforms;
  std::string error;  ///< The compiler's message, if it failed.
  std::atomic<bool> done = false;
};

const gl::Program* Shader::Variant(size_t pass, const std::string& defines) {
  gl::EnsureContext();
  auto [entry, isNew] = variants_.try_emplace({pass, defines});
  Compiled& compiled = entry->second;
  if (compiled.linking) Take(pass, compiled);
  if (isNew || (compiled.program && !compiled.program->handle)) compiled.program = Compile(pass, defines);
  return compiled.program ? &*compiled.program : nullptr;
}

void Shader::Prepare(size_t pass, const std::string& defines) {
  if (pass >= source_.passes.size()) return;
  GlWorker* const worker = GlWorker::Running();
  if (!worker) return;
  auto [entry, isNew] = variants_.try_emplace({pass, defines});
  Compiled& compiled = entry->second;
  if (!isNew && (compiled.linking || !compiled.program || compiled.program->handle)) return;

  auto linking = std::make_shared<Linking>();
  std::tie(linking->vertex, linking->fragment) = Stages(pass, defines);
  // Made here, so that the main thread owns and counts it as any other; the worker only fills it.
  gl::Handle handle(gl::Kind::Program);
  const unsigned name = handle.Name();
  compiled.program = gl::Program{std::move(handle), {}};
  compiled.linking = linking;
  compiled.ticket = worker->Run(
      [linking, name] {
        try {
          linking->uniforms = gl::Program::LinkInto(name, linking->vertex, linking->fragment);
        } catch (const Error& error) {
          linking->error = error.what();
        }
        // The link is complete as far as the main context can tell, which binds the program afresh at each draw.
        glFinish();
        linking->done.store(true, std::memory_order_release);
      },
      [] {});
}

void Shader::Take(size_t pass, Compiled& compiled) const {
  const std::shared_ptr<Linking> linking = std::move(compiled.linking);
  // A worker that ended finished its work first; while it runs, this is its request.
  if (!linking->done.load(std::memory_order_acquire)) {
    if (GlWorker* const worker = GlWorker::Running()) worker->Finish(compiled.ticket);
  }
  if (!linking->done.load(std::memory_order_acquire)) Fail("the GL worker did not compile a pass that it was given");
  if (!linking->error.empty()) {
    LogError("Pass {} of the shader \"{}\" does not compile: {}", pass, Name(), linking->error);
    compiled.program.reset();
    return;
  }
  compiled.program->uniforms = std::move(linking->uniforms);
}

void Shader::OnDestroy() {
  // The worker may still be writing a program that would be deleted here.
  for (auto& [key, compiled] : variants_) {
    if (compiled.linking) Take(key.first, compiled);
  }
  variants_.clear();
}

std::pair<std::string, std::string> Shader::Stages(size_t pass, const std::string& defines) const {
  const auto stage = [&](std::string_view define, const std::string& body) {
    return fmt::format("#version 300 es\n#define {}\n{}{}{}", define, defines, source_.shared, body);
  };
  const ShaderSource::Pass& stages = source_.passes.at(pass);
  return {stage("VERTEX", stages.vertex), stage("FRAGMENT", stages.fragment)};
}

std::optional<gl::Program> Shader::Compile(size_t pass, const std::string& defines) const {
  try {
    const auto [vertex, fragment] = Stages(pass, defines);
    return gl::Program::Link(vertex, fragment);
  } catch (const Error& error) {
    LogError("Pass {} of the shader \"{}\" does not compile: {}", pass, Name(), error.what());
    return std::nullopt;
  }
}

}  // namespace quorva
