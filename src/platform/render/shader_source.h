#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/render/render_state.h"

namespace quorva {

/// A shader file, taken apart. docs/rendering.md describes the format.
struct ShaderSource {
  enum class Type { Float, Vector, Texture };

  struct Property {
    std::string name;
    Type type = Type::Float;
    Vec4 fallback{};      ///< For a texture, the colour that is sampled while none is set.
    bool global = false;  ///< Read from the global values, and so no property of a material.
    bool tested = false;  ///< The shader asks whether it is set, by HAS and its name.
  };

  struct Pass {
    RenderState state;
    std::string vertex;
    std::string fragment;
    bool standardVertex = false;  ///< The vertex stage is `StandardVertex()`, which places each vertex as drawn.
    /// The vertex stage places each vertex as `StandardVertex()` does, with more work beside it: it calls a function
    /// that a shared piece declares `@placesAsDrawn` (`LitVertex()`), and writes no position of its own.
    bool placesAsDrawn = false;
  };

  /// `readInclude` gives the text of a shared piece by its name. Throws on a fault, naming its line.
  static ShaderSource Parse(std::string_view text, const std::function<std::string(std::string_view)>& readInclude);

  const Property* Find(std::string_view name) const;

  int queue = kOpaqueQueue;
  std::vector<Property> properties;
  std::string shared;  ///< GLSL that precedes both stages of every pass, the properties' declarations included.
  std::vector<Pass> passes;
  /// A float property that is the alpha of every fragment of its passes, clamped to 1 (`@opaqueAt`): at 1 or more a
  /// pass that blends by alpha writes what an opaque one would.
  std::string opaqueAt;
  bool lit = false;       ///< It includes the lighting piece.
  bool discards = false;  ///< It may leave out some of a triangle's pixels.
};

}  // namespace quorva
