#pragma once

#include <cstdint>
#include <string_view>

#include "platform/reflect/codec.h"

namespace quorva {

constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
constexpr int kUiLayer = 5;

/// The number of a layer. "Default" and "UI" are fixed; any other name gets a free number, from 8 up, on first use.
int LayerNamed(std::string_view name);

/// A set of layers. Authored as a list of names, as {"except": [names]}, or as the bits.
struct LayerMask {
  std::uint32_t bits = ~0u;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask None() { return {0}; }
  static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0}; }
  static LayerMask Of(std::string_view name) { return Of(LayerNamed(name)); }

  constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
  friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
  friend constexpr LayerMask operator~(LayerMask a) { return {~a.bits}; }
  friend bool operator==(LayerMask, LayerMask) = default;
};

QUORVA_DECLARE_CODEC(LayerMask);

}  // namespace quorva
