/*
 * Gives out layer numbers for names from one table, and takes them back when nothing needs them.
 * `LayerNamed` finds or claims an entry, then either keeps it for good or has the current lease
 * hold it. Leases and objects are counted separately, and the name is freed once both counts are
 * zero, unless it is kept for good. `Scope` sets which lease is current and restores the outer one
 * at its end.
 */
#include "platform/scene/layer.h"

#include <algorithm>
#include <array>

#include "platform/scene/layer_lease.h"

namespace quorva {
namespace {

constexpr int kFirstNamedLayer = 8;

/// A named layer: kept for good once the player's own code has asked for it, else for as long as a lease holds it or
/// an object is on it, so that a copy that outlives its template never shares its layer with a stranger's.
struct NamedLayer {
  std::string name;  ///< Empty: free.
  bool forGood = false;
  int holds = 0;
  int objects = 0;

  void FreeIfUnused() {
    if (holds == 0 && objects == 0 && !forGood) name.clear();
  }
};

std::array<NamedLayer, kLayerCount>& Layers() {
  // Never destroyed, as objects may go after the statics at exit.
  static auto* const layers = new std::array<NamedLayer, kLayerCount>;
  return *layers;
}

thread_local LayerLease* currentLease = nullptr;

}  // namespace

int LayerNamed(std::string_view name) {
  if (name == "Default") return kDefaultLayer;
  if (name == "UI") return kUiLayer;

  auto& layers = Layers();
  const auto begin = layers.begin() + kFirstNamedLayer;
  auto found = std::find_if(begin, layers.end(), [&](const NamedLayer& layer) { return layer.name == name; });
  if (found == layers.end()) {
    found = std::find_if(begin, layers.end(), [](const NamedLayer& layer) { return layer.name.empty(); });
    if (found == layers.end()) Fail("no layer is free for \"{}\"", name);
    found->name = name;
    // `objects` keeps its count, since `EnterLayer` counts by number even while the layer has no
    // name.
    found->forGood = false;
    found->holds = 0;
  }
  const int layer = static_cast<int>(found - layers.begin());
  if (currentLease) {
    currentLease->Hold(layer);
  } else {
    // Leases that hold the layer still count down later, but the name now stays.
    found->forGood = true;
  }
  return layer;
}

int FreeLayerCount() {
  return static_cast<int>(std::ranges::count_if(Layers().begin() + kFirstNamedLayer, Layers().end(),
                                                [](const NamedLayer& layer) { return layer.name.empty(); }));
}

LayerLease& LayerLease::operator=(LayerLease&& other) noexcept {
  if (this != &other) {
    Release();
    layers_ = std::exchange(other.layers_, {});
  }
  return *this;
}

void LayerLease::Hold(int layer) {
  if (layer < kFirstNamedLayer || layer >= kLayerCount) return;
  NamedLayer& named = Layers()[static_cast<std::size_t>(layer)];
  // A lease counts once per layer, so that `Release` takes back exactly what was added.
  if (named.name.empty() || named.forGood || std::ranges::find(layers_, layer) != layers_.end()) return;
  ++named.holds;
  layers_.push_back(layer);
}

void LayerLease::Release() {
  // The list is emptied first, so that a second `Release`, such as the destructor's, gives nothing
  // back twice.
  for (const int layer : std::exchange(layers_, {})) {
    NamedLayer& named = Layers()[static_cast<std::size_t>(layer)];
    --named.holds;
    named.FreeIfUnused();
  }
}

namespace detail {

void EnterLayer(int layer) {
  if (layer >= kFirstNamedLayer && layer < kLayerCount) ++Layers()[static_cast<std::size_t>(layer)].objects;
}

void LeaveLayer(int layer) {
  if (layer < kFirstNamedLayer || layer >= kLayerCount) return;
  NamedLayer& named = Layers()[static_cast<std::size_t>(layer)];
  --named.objects;
  named.FreeIfUnused();
}

}  // namespace detail

LayerLease::Scope::Scope(LayerLease& lease) : outer_(std::exchange(currentLease, &lease)) {}

LayerLease::Scope::~Scope() { currentLease = outer_; }

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, ReadContext& context) {
  if (json.IsNumber()) {
    mask.bits = static_cast<std::uint32_t>(json.AsInteger());
  } else if (json.IsObject()) {
    // {"except": ["UI"]} first reads as bit 5, 0x20, and is then inverted to 0xFFFFFFDF.
    Read(mask, json["except"], context);
    mask = ~mask;
  } else {
    mask = LayerMask::None();
    // Reading a name may claim a free layer, so this fails if the name is new and none is left.
    for (const Json& name : json.AsArray()) mask = mask | LayerMask::Of(name.AsString());
  }
}

Json Codec<LayerMask>::Write(const LayerMask& mask) { return mask.bits; }

}  // namespace quorva
