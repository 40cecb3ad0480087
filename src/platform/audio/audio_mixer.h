#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/reflect/describe.h"

namespace quorva {

struct AudioMixerGroup {
  std::string name;
  float volume = 1;  ///< Applies to the groups inside it too.
  std::vector<AudioMixerGroup> groups;

  QUORVA_DESCRIBE(AudioMixerGroup, void, Fields(name, volume, groups));
};

/// A tree of named groups, by which the volume of a whole kind of sounds is set.
class AudioMixer final : public Asset {
 public:
  /// The factor for a source in the first group of that name, depth first; 1 if there is none.
  float VolumeOf(std::string_view groupName) const;

  std::vector<AudioMixerGroup> groups;

  QUORVA_DESCRIBE(AudioMixer, Asset, Fields(groups));
};

}  // namespace quorva
