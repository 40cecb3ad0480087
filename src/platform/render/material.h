#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/shader.h"
#include "platform/render/shader_values.h"

namespace quorva {

/// A shader with the values of its properties. Without a shader it draws nothing.
class Material final : public Asset, public ShaderValues {
 public:
  Material() = default;
  explicit Material(AssetRef<Shader> shader) : shader(std::move(shader)) {}

  /// A new material of the shader that `Shader::Find` gives. Throws if there is none.
  static AssetRef<Material> Create(std::string_view shaderName);
  AssetRef<Material> Clone() const;

  /// Whether the shader declares it.
  bool HasProperty(std::string_view name) const;

  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color color) { SetColor("_Color", color); }
  AssetRef<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(AssetRef<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

  /// Unless set, the shader's; or the transparent queue, if this material makes an opaque shader blend.
  int RenderQueue() const;
  /// A negative one unsets it.
  void SetRenderQueue(int queue) { renderQueue = queue; }

  /// Whether every fragment that it blends is opaque, with `overrides` standing in for its values: its shader names the
  /// property that is the alpha (`@opaqueAt`), that is 1 or more, and the material changes neither its queue nor how
  /// its passes blend and keep the depth. It then writes what an opaque draw would.
  bool WritesOpaque(const ShaderValues* overrides) const;
  /// The queue that a draw goes in: the opaque one where the material `WritesOpaque`, so that it is drawn nearest
  /// first with the opaque draws and hides what lies behind it from their shading; `RenderQueue()` otherwise.
  int DrawnQueue(const ShaderValues* overrides) const { return WritesOpaque(overrides) ? kOpaqueQueue : RenderQueue(); }

  /// That pass's state with this material's changes.
  RenderState StateOf(const ShaderSource::Pass& pass) const;

  AssetRef<Shader> shader;
  std::vector<std::string> keywords;  ///< Each is `#define`d in the shader.

  /// Each replaces the setting of every pass. A `blend` other than opaque also turns depth writing off, unless it is
  /// set.
  std::optional<BlendMode> blend;
  std::optional<CullMode> cull;
  std::optional<DepthTest> depthTest;
  std::optional<bool> depthWrite;

 private:
  Vec4 Fallback(std::string_view name) const override;
  bool Blends() const { return blend.value_or(BlendMode::Opaque) != BlendMode::Opaque; }

  int renderQueue = -1;

  QUORVA_DESCRIBE(Material, Asset,
                  Fields(shader, keywords, renderQueue, blend, cull, depthTest, depthWrite, floats, colors, vectors,
                         textures));
};

}  // namespace quorva
