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
/// combination of keywords and textures in use. One that does not compile is logged once, and draws nothing.
class Shader final : public Asset {
 public:
  /// Throws when the text is no shader.
  explicit Shader(std::string_view text);

  /// The resource "shaders/NAME.shader", as in "Lit" or "Hidden/Copy"; none if it is missing.
  static AssetRef<Shader> Find(std::string_view name);

  /// What every shader reads for a name that is not a property of its materials.
  static ShaderValues& Globals();

  const ShaderSource& Source() const { return source_; }

  /// For the drawing code: a pass compiled with these `#define` lines, or null.
  const gl::Program* Variant(size_t pass, const std::string& defines);

 private:
  void OnDestroy() override { variants_.clear(); }
  std::optional<gl::Program> Compile(size_t pass, const std::string& defines) const;

  ShaderSource source_;
  std::map<std::pair<size_t, std::string>, std::optional<gl::Program>> variants_;
};

}  // namespace quorva
