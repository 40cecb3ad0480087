#pragma once

#include <string>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/animation_clip.h"

namespace quorva {

/// Lays clips over one another and writes the result to the objects under a root.
///
/// A property's rest value is the one that it had when a clip first keyed it. A clip that does not key it counts as
/// holding that value. Once no clip keys it, it is put back there and left alone.
class PoseMixer final {
 public:
  explicit PoseMixer(Ref<Transform> root) : root_(root) {}

  /// Blends what has been laid so far toward the clip, which may be absent, by `weight`.
  void Lay(const AssetRef<AnimationClip>& clip, float time, float weight);

  /// Writes what has been laid, and starts afresh. It runs other code if it activates an object.
  void Write();

 private:
  struct Channel {
    std::string key;
    AnimatedProperty property;
    Vec4 rest;
    Vec4 mixed;
    Vec4 sampled;
    bool keyed = false;
    bool wasKeyed = false;
  };

  /// For each curve of the clip, its channel or -1.
  const std::vector<int>& ChannelsOf(const AssetRef<AnimationClip>& clip);
  int ChannelOf(const AnimationCurve& curve);

  Ref<Transform> root_;
  std::vector<Channel> channels_;
  OrderedMap<AssetRef<AnimationClip>, std::vector<int>> clips_;
};

}  // namespace quorva
