#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace quorva {

/// Values for shaders, by name: those of a material, a renderer's overrides, or the global ones.
/// A colour and a vector are the same four numbers, and either can be read as the other. What was never set reads as
/// the shader's default on a material, and as zero elsewhere.
class ShaderValues {
 public:
  virtual ~ShaderValues() = default;

  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  AssetRef<Texture> GetTexture(std::string_view name) const;

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  void SetColor(const std::string& name, Color value);
  void SetVector(const std::string& name, Vec4 value);
  void SetVectorArray(const std::string& name, std::vector<Vec4> values) { vectorArrays_[name] = std::move(values); }
  void SetMatrix(const std::string& name, const Mat4& value) { matrices_[name] = value; }
  void SetTexture(const std::string& name, AssetRef<Texture> value) { textures[name] = std::move(value); }

  /// The four numbers (scale x, scale y, offset x, offset y) are the vector named as the texture, with "_ST" added.
  Vec2 GetTextureScale(const std::string& name) const;
  Vec2 GetTextureOffset(const std::string& name) const;
  void SetTextureScale(const std::string& name, Vec2 scale);
  void SetTextureOffset(const std::string& name, Vec2 offset);

  /// The numbers set under that name, whatever their kind; empty if there are none. Good until the next change.
  std::span<const float> FindNumbers(std::string_view name) const;

 protected:
  virtual Vec4 Fallback(std::string_view name) const;

  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, Color> colors;
  OrderedMap<std::string, Vec4> vectors;
  OrderedMap<std::string, AssetRef<Texture>> textures;

 private:
  OrderedMap<std::string, Mat4> matrices_;
  OrderedMap<std::string, std::vector<Vec4>> vectorArrays_;
};

}  // namespace quorva
