/*
 * Makes clips out of model data or completes those loaded from JSON, and keeps their events in
 * order of time. FromModel turns each channel into a curve under the property names that
 * AnimatedProperty looks for. AfterLoad merges in the curves of a source clip and settles the
 * length.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/render/model_clip.h"

namespace quorva {
namespace {

AnimationCurve CurveOf(const ModelChannel& channel) {
  // Both tables are indexed by the channel's enum values, so their order must follow those enums.
  constexpr std::array kProperties = {"localPosition", "localRotation", "localScale", "blendShape."};
  constexpr std::array kInterpolations = {Interpolation::Step, Interpolation::Linear, Interpolation::Cubic};

  AnimationCurve curve;
  curve.path = channel.path;
  curve.property = kProperties[static_cast<std::size_t>(channel.property)] + channel.blendShape;
  curve.interpolation = kInterpolations[static_cast<std::size_t>(channel.interpolation)];

  // 30 numbers for 10 times make 3 per key. There must be at least one time, as it is the divisor,
  // and at most 4 numbers per key, as they are copied into a Vec4.
  const std::size_t width = channel.values.size() / channel.times.size();
  for (std::size_t key = 0; key < channel.times.size(); ++key) {
    const auto pick = [&](const std::vector<float>& numbers) {
      Vec4 value;
      if (!numbers.empty()) std::copy_n(numbers.begin() + key * width, width, &value.x);
      return value;
    };
    curve.keys.push_back(
        {channel.times[key], pick(channel.values), pick(channel.inTangents), pick(channel.outTangents)});
  }
  return curve;
}

}  // namespace

AssetRef<AnimationClip> AnimationClip::FromModel(const ModelClip& model) {
  const auto clip = MakeAsset<AnimationClip>();
  clip->SetName(model.name);
  clip->length_ = model.length;
  for (const ModelChannel& channel : model.channels) clip->curves_.push_back(CurveOf(channel));
  return clip;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // The upper bound puts a new event behind those of the same time.
  const auto place = std::ranges::upper_bound(events_, event.time, {}, &AnimationEvent::time);
  events_.insert(place, std::move(event));
}

void AnimationClip::AfterLoad() {
  // Emptying source_ keeps a second run from adding the curves again. A clip that names itself is
  // passed over, since a vector cannot insert a range of its own. The source's events are not
  // taken.
  if (const AssetRef<AnimationClip> source = std::exchange(source_, nullptr); source && source.Get() != this) {
    curves_.insert(curves_.begin(), source->curves_.begin(), source->curves_.end());
  }
  length_ = std::max(0.0f, length_);
  for (const AnimationCurve& curve : curves_) {
    if (curve.keys.empty()) Fail("a curve needs a key");
    // An authored length of 1 with a last key at 2.5 becomes 2.5; one of 4 stays. The keys of the
    // source count too, as they were merged above.
    length_ = std::max(length_, curve.keys.back().time);
  }
  std::ranges::stable_sort(events_, {}, &AnimationEvent::time);
}

}  // namespace quorva
