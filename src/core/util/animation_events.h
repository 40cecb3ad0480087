#pragma once

#include <string_view>

#include "platform/assets/asset.h"

namespace quorva {
class AnimationClip;
}  // namespace quorva

namespace quorva::core::UtilFunctions {

/// Whether the clip lacks an event of that name; at that time; with that integer parameter.
/// A missing clip is logged under `clipName`, and needs none.
bool IsNeedAnimationEventAdd(const AssetRef<AnimationClip>& clip, std::string_view eventName,
                             std::string_view clipName);
bool IsNeedAnimationEventAdd(const AssetRef<AnimationClip>& clip, std::string_view eventName, float time,
                             std::string_view clipName);
bool IsNeedAnimationEventAdd(int instanceId, const AssetRef<AnimationClip>& clip, std::string_view eventName,
                             std::string_view clipName);

}  // namespace quorva::core::UtilFunctions
