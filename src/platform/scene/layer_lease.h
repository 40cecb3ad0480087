#pragma once

#include <utility>
#include <vector>

namespace quorva {

/// The layers that a file read at run time names for the first time, held for as long as what was made from it: a
/// downloaded template's own layers go back when the template goes, and a file that asks for more layers than are
/// free takes none; an object on such a layer keeps its name while it lives, even beyond its template. A name that the
/// player's own code asks for (`LayerNamed` outside a scope) is kept for good.
/// Layers belong to the main thread.
class LayerLease final {
 public:
  LayerLease() = default;
  LayerLease(LayerLease&& other) noexcept : layers_(std::exchange(other.layers_, {})) {}
  LayerLease& operator=(LayerLease&& other) noexcept;
  ~LayerLease() { Release(); }

  /// Holds that layer too, if it is held by leases at all; a layer kept for good needs no holding.
  void Hold(int layer);
  /// Gives back every layer held.
  void Release();

  /// While a scope lives, each name that `LayerNamed` meets on this thread is held by its lease, and a name met for
  /// the first time is leased rather than kept for good. Scopes nest; the innermost one holds.
  class Scope final {
   public:
    explicit Scope(LayerLease& lease);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    LayerLease* outer_;
  };

 private:
  std::vector<int> layers_;  ///< Each held once.
};

/// How many layer numbers have no name now.
int FreeLayerCount();

namespace detail {
/// An object keeps the name of the layer that it is on.
void EnterLayer(int layer);
void LeaveLayer(int layer);
}  // namespace detail

}  // namespace quorva
