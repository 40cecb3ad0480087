/*
 * Blends clips property by property and writes the result to the objects under a root. Each
 * animated property has one channel, shared by the clips that key it, with a rest value read when
 * the channel is made. Successive Lay calls blend over what is already mixed, so their order
 * matters. Write sends the mix and resets it to rest for the next pose.
 */
#include "platform/animation/pose_mixer.h"

#include <algorithm>

#include "platform/base/log.h"

namespace quorva {
namespace {

bool HasEulerAngles(const AnimationCurve& curve) { return curve.property == "localEulerAngles"; }

}  // namespace

void PoseMixer::Lay(const AssetRef<AnimationClip>& clip, float time, float weight) {
  if (clip) {
    const std::vector<int>& indexes = ChannelsOf(clip);
    for (std::size_t i = 0; i < indexes.size(); ++i) {
      // The curve found no property to drive.
      if (indexes[i] < 0) continue;
      const AnimationCurve& curve = clip->Curves()[i];
      const Vec4 value = curve.Evaluate(time);
      channels_[indexes[i]].sampled = HasEulerAngles(curve) ? ToXYZW(Euler(Vec3(value))) : value;
      channels_[indexes[i]].keyed = true;
    }
  }
  for (Channel& channel : channels_) {
    // A channel that this clip does not key blends towards rest: a mix of 10 with rest 2 and
    // weight 0.25 becomes 8.
    Vec4 value = std::exchange(channel.sampled, channel.rest);
    // A quaternion and its negative are the same rotation; the sign nearer to the mix makes the
    // blend take the short way.
    if (channel.property.isRotation && Dot(value, channel.mixed) < 0) value = -value;
    channel.mixed = weight >= 1 ? value : LerpUnclamped(channel.mixed, value, weight);
  }
}

void PoseMixer::Write() {
  for (Channel& channel : channels_) {
    const Vec4 value = std::exchange(channel.mixed, channel.rest);
    // Remembers the previous write's flag. A property no longer keyed is written once more, to
    // return to rest, and then left to others.
    const bool wasKeyed = std::exchange(channel.wasKeyed, std::exchange(channel.keyed, false));
    if ((channel.wasKeyed || wasKeyed) && channel.property.target) channel.property.write(value);
  }
}

const std::vector<int>& PoseMixer::ChannelsOf(const AssetRef<AnimationClip>& clip) {
  if (const std::vector<int>* const known = clips_.Find(clip)) return *known;
  std::vector<int> indexes;
  for (const AnimationCurve& curve : clip->Curves()) indexes.push_back(ChannelOf(curve));
  // Only the first curve without a property is named, and the cached result keeps the warning from
  // repeating each frame.
  if (const auto unbound = std::ranges::find(indexes, -1); unbound != indexes.end()) {
    const AnimationCurve& curve = clip->Curves()[unbound - indexes.begin()];
    LogWarning("Clip \"{}\" does not fit \"{}\": there is no {} at \"{}\"", clip->Name(), root_->Name(), curve.property,
               curve.path);
  }
  return clips_[clip] = std::move(indexes);
}

int PoseMixer::ChannelOf(const AnimationCurve& curve) {
  // Euler curves share the rotation's channel, so clips of either kind blend with each other.
  const std::string key =
      curve.path + ":" + curve.component + ":" + (HasEulerAngles(curve) ? "localRotation" : curve.property);
  const auto known = std::ranges::find(channels_, key, &Channel::key);
  if (known != channels_.end()) return static_cast<int>(known - channels_.begin());

  const std::optional<AnimatedProperty> property = AnimatedProperty::Find(*root_, curve);
  if (!property) return -1;
  const Vec4 rest = property->read();
  channels_.push_back({key, *property, rest, rest, rest});
  return static_cast<int>(channels_.size()) - 1;
}

}  // namespace quorva
