#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/render/gl/program.h"
#include "platform/render/shader_source.h"
#include "platform/render/shader_values.h"

namespace quorva {

/// The passes of a ".shader" file (see docs/rendering.md). Each is compiled when first drawn with, once for every
/// combination of keywords and textures in use, or ahead of that on the GL worker (`Prepare`). One that does not
/// compile is logged once, and draws nothing.
class Shader final : public Asset {
 public:
  /// Throws when the text is no shader.
  explicit Shader(std::string_view text);
  /// Let go of without being destroyed, it waits as `Destroy` does for the programs that the GL worker links into.
  ~Shader() override;

  /// The resource "shaders/NAME.shader", as in "Lit" or "Hidden/Copy"; none if it is missing.
  static AssetRef<Shader> Find(std::string_view name);

  /// What every shader reads for a name that is not a property of its materials.
  static ShaderValues& Globals();

  const ShaderSource& Source() const { return source_; }

  /// For the drawing code: a pass compiled with these `#define` lines, or null.
  const gl::Program* Variant(size_t pass, const std::string& defines);
  /// Has the GL worker compile the pass with these `#define` lines, where there is a worker and the pass is neither
  /// compiled nor being compiled with them: the first draw with it then waits for no more than what is left of that.
  void Prepare(size_t pass, const std::string& defines);

 private:
  struct Linking;
  struct Compiled {
    std::optional<gl::Program> program;  ///< None when the pass does not compile.
    std::shared_ptr<Linking> linking;    ///< While the GL worker compiles it.
    uint64_t ticket = 0;                 ///< That work's.
  };

  void OnDestroy() override;
  /// The stages' texts for the driver.
  std::pair<std::string, std::string> Stages(size_t pass, const std::string& defines) const;
  std::optional<gl::Program> Compile(size_t pass, const std::string& defines) const;
  /// Takes the worker's program, waiting for it if need be.
  void Take(size_t pass, Compiled& compiled) const;

  ShaderSource source_;
  std::map<std::pair<size_t, std::string>, Compiled> variants_;
};

}  // namespace quorva
