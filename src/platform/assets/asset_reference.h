#pragma once

#include <string>

#include "platform/assets/resources.h"
#include "platform/scene/task.h"

namespace quorva {

/// An authored path to one of the `Resources` that, unlike an `AssetRef`, costs nothing until it is loaded.
struct AssetReference {
  /// Takes a frame. Empty if there is no such asset; otherwise it stays loaded until `Resources::UnloadUnused`.
  template <class T>
  TaskOf<AssetRef<T>> LoadAsync() const {
    return Load<T>(address);
  }

  std::string address;

  QUORVA_DESCRIBE(AssetReference, void, Fields(address));

 private:
  template <class T>
  static TaskOf<AssetRef<T>> Load(std::string path) {
    co_await NextFrame();
    co_return path.empty() ? nullptr : Resources::Load<T>(path);
  }
};

}  // namespace quorva
