#pragma once

#include <optional>

#include "platform/scene/transform.h"

namespace quorva {

/// Lets a component turn a bone on top of its animation. Where no clip keys the bone, the turns would pile up
/// from frame to frame; this takes the last one back first.
class BoneOverride final {
 public:
  /// Undoes the last `Set`, unless something else has turned the bone since.
  void Undo(Transform& bone) {
    if (std::exchange(written_, std::nullopt) == bone.LocalRotation()) bone.SetLocalRotation(animated_);
  }

  void Set(Transform& bone, Quat localRotation) {
    if (!written_) animated_ = bone.LocalRotation();
    bone.SetLocalRotation(localRotation);
    written_ = bone.LocalRotation();
  }

  /// The local rotation that the animation gave.
  Quat Animated(const Transform& bone) const { return written_ ? animated_ : bone.LocalRotation(); }

 private:
  Quat animated_;
  std::optional<Quat> written_;
};

}  // namespace quorva
