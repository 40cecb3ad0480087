#include "platform/scene/layer.h"

#include <algorithm>

namespace quorva {

int LayerNamed(std::string_view name) {
  constexpr int kFirstNamedLayer = 8;
  static std::vector<std::string> names;
  if (name == "Default") return kDefaultLayer;
  if (name == "UI") return kUiLayer;

  const int layer = kFirstNamedLayer + static_cast<int>(std::ranges::find(names, name) - names.begin());
  if (layer == kLayerCount) Fail("no layer is free for \"{}\"", name);
  if (layer == kFirstNamedLayer + std::ssize(names)) names.emplace_back(name);
  return layer;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, ReadContext& context) {
  if (json.IsNumber()) {
    mask.bits = static_cast<std::uint32_t>(json.AsInteger());
  } else if (json.IsObject()) {
    Read(mask, json["except"], context);
    mask = ~mask;
  } else {
    mask = LayerMask::None();
    for (const Json& name : json.AsArray()) mask = mask | LayerMask::Of(name.AsString());
  }
}

Json Codec<LayerMask>::Write(const LayerMask& mask) { return mask.bits; }

}  // namespace quorva
