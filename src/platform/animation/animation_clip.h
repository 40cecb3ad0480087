#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_curve.h"
#include "platform/assets/asset.h"

namespace quorva {

struct ModelClip;

/// A mark in a clip. When an animator passes it, every component of the animator's object that has a described method
/// of that name is called, with `stringParameter` if the method takes a text. Only if none takes it, one that takes an
/// integer gets `intParameter`.
struct AnimationEvent {
  std::string functionName;
  float time = 0;  ///< Seconds. One at 0 fires on entry and on each loop; one at the length or later, at the end.
  std::string stringParameter;
  int intParameter = 0;  ///< Also lets those who add events tell theirs apart.

  QUORVA_DESCRIBE(AnimationEvent, void, Fields(functionName, time, stringParameter, intParameter));
};

/// Curves and events, shared by all who play them. Whether it loops is up to the state that plays it. It is a part of a
/// model ("pet.glb#Walk") or JSON, which may build on another clip:
///
///     {"$type": "AnimationClip", "source": "pet.glb#Walk", "curves": [...], "events": [{"functionName": "Step"}]}
class AnimationClip final : public Asset {
 public:
  static AssetRef<AnimationClip> FromModel(const ModelClip& model);

  /// Seconds: to the last key, or the authored "length" if that is more.
  float Length() const { return length_; }

  /// Without curves and events, as the placeholder in a slot is.
  bool IsEmpty() const { return curves_.empty() && events_.empty(); }

  const std::vector<AnimationCurve>& Curves() const { return curves_; }

  /// In order of time, and then of adding.
  const std::vector<AnimationEvent>& Events() const { return events_; }
  void AddEvent(AnimationEvent event);

  /// An animator plays a legacy clip as if it were absent.
  bool legacy = false;

 private:
  void AfterLoad();

  AssetRef<AnimationClip> source_;  ///< Its curves are taken over on loading.
  float length_ = 0;
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationEvent> events_;

  QUORVA_DESCRIBE(AnimationClip, Asset, Fields(source_, length_, legacy, curves_, events_));
};

}  // namespace quorva
