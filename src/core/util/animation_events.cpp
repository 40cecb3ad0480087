/*
 * Tells a caller whether an event still has to be added to a clip, which guards against adding it
 * twice. The three overloads differ only in the extra condition they hand to LacksEvent, which
 * scans the clip's events.
 */
#include "core/util/animation_events.h"

#include <algorithm>

#include "core/logging/dev_tool.h"
#include "platform/animation/animation_clip.h"

namespace quorva::core::UtilFunctions {
namespace {

template <class Matches>
bool LacksEvent(const AssetRef<AnimationClip>& clip, std::string_view eventName, std::string_view clipName,
                Matches matches) {
  // A null clip gives the same answer as "already present", so a caller that adds only on true
  // leaves it alone.
  if (!clip) {
    DevTool::SystemErrorLog("OldAnimalAnimationController", "AnimationClip is null - clip: {}", clipName);
    return false;
  }
  return std::ranges::none_of(
      clip->Events(), [&](const AnimationEvent& event) { return event.functionName == eventName && matches(event); });
}

}  // namespace

bool IsNeedAnimationEventAdd(const AssetRef<AnimationClip>& clip, std::string_view eventName,
                             std::string_view clipName) {
  return LacksEvent(clip, eventName, clipName, [](const AnimationEvent&) { return true; });
}

// Times are compared exactly: an event at 0.5 does not count for a query of 0.5001, so pass the
// very value that the event was added with.
bool IsNeedAnimationEventAdd(const AssetRef<AnimationClip>& clip, std::string_view eventName, float time,
                             std::string_view clipName) {
  return LacksEvent(clip, eventName, clipName, [time](const AnimationEvent& event) { return event.time == time; });
}

// Events of the same name with another integer do not count, so one clip can carry one event per
// id.
bool IsNeedAnimationEventAdd(int instanceId, const AssetRef<AnimationClip>& clip, std::string_view eventName,
                             std::string_view clipName) {
  return LacksEvent(clip, eventName, clipName,
                    [instanceId](const AnimationEvent& event) { return event.intParameter == instanceId; });
}

}  // namespace quorva::core::UtilFunctions
