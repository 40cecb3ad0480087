/*
 * Finds a group by name in the tree and multiplies the volumes on the path to it, each held to
 * 0..1.
 */
#include "platform/audio/audio_mixer.h"

#include <optional>

#include "platform/math/scalar.h"

namespace quorva {
namespace {

std::optional<float> FindVolume(const std::vector<AudioMixerGroup>& groups, std::string_view name) {
  for (const AudioMixerGroup& group : groups) {
    const std::optional<float> inner = group.name == name ? 1.0f : FindVolume(group.groups, name);
    // A group at 0.5 inside one at 0.8 gives 0.4.
    if (inner) return Clamp01(group.volume) * *inner;
  }
  return std::nullopt;
}

}  // namespace

float AudioMixer::VolumeOf(std::string_view groupName) const { return FindVolume(groups, groupName).value_or(1); }

}  // namespace quorva
