/*
 * Looks values up by name in one map per kind and converts them to the type asked for. The float,
 * colour and vector getters share one path: GetVector reads the floats that FindNumbers points to,
 * or asks Fallback when there are none. Scale and offset are halves of one vector, so setting
 * either writes both.
 */
#include "platform/render/shader_values.h"

namespace quorva {
namespace {

// The span counts floats, not values: a Mat4 gives 16 and three Vec4 give 12.
template <class T>
std::span<const float> Numbers(const T* values, size_t count = 1) {
  return {reinterpret_cast<const float*>(values), count * sizeof(T) / sizeof(float)};
}

}  // namespace

float ShaderValues::GetFloat(std::string_view name) const { return GetVector(name).x; }

Color ShaderValues::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
  const std::span<const float> numbers = FindNumbers(name);
  if (numbers.empty()) return Fallback(name);
  Vec4 value;
  // A float fills x alone; a matrix or an array gives just its first four numbers.
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) value[i] = numbers[i];
  return value;
}

AssetRef<Texture> ShaderValues::GetTexture(std::string_view name) const {
  const AssetRef<Texture>* const texture = textures.Find(name);
  return texture ? *texture : nullptr;
}

void ShaderValues::SetColor(const std::string& name, Color value) {
  vectors.Remove(name);
  colors[name] = value;
}

void ShaderValues::SetVector(const std::string& name, Vec4 value) {
  // FindNumbers looks at colours before vectors, so a colour left here would hide the new vector.
  colors.Remove(name);
  vectors[name] = value;
}

Vec2 ShaderValues::GetTextureScale(const std::string& name) const { return Vec2(GetVector(name + "_ST")); }

Vec2 ShaderValues::GetTextureOffset(const std::string& name) const {
  const Vec4 both = GetVector(name + "_ST");
  return {both.z, both.w};
}

void ShaderValues::SetTextureScale(const std::string& name, Vec2 scale) {
  SetVector(name + "_ST", Vec4(scale, GetTextureOffset(name)));
}

void ShaderValues::SetTextureOffset(const std::string& name, Vec2 offset) {
  // On an unset name whose fallback is (1, 1, 0, 0), an offset of (0.5, 0) stores (1, 1, 0.5, 0).
  SetVector(name + "_ST", Vec4(GetTextureScale(name), offset));
}

std::span<const float> ShaderValues::FindNumbers(std::string_view name) const {
  if (const float* const value = floats.Find(name)) return Numbers(value);
  if (const Color* const value = colors.Find(name)) return Numbers(value);
  if (const Vec4* const value = vectors.Find(name)) return Numbers(value);
  if (const Mat4* const value = matrices_.Find(name)) return Numbers(value);
  // An array without elements gives an empty span, which GetVector treats as not set.
  if (const std::vector<Vec4>* const values = vectorArrays_.Find(name)) return Numbers(values->data(), values->size());
  return {};
}

Vec4 ShaderValues::Fallback(std::string_view name) const { return name.ends_with("_ST") ? Vec4(1, 1, 0, 0) : Vec4(); }

}  // namespace quorva
