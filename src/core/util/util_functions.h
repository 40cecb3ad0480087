#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/enum.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class AnimationClip;
class AudioSource;
class EventTrigger;
class RectTransform;
struct PointerEvent;
}  // namespace quorva

namespace quorva::core {

QUORVA_ENUM(EventTriggerType, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag);

namespace UtilFunctions {

/// The first transform, depth first from `target` itself, whose name contains `name`, or equals it.
Ref<Transform> RecursiveFindBone(Ref<Transform> target, std::string_view name);
Ref<Transform> RecursiveFindBoneEqual(Ref<Transform> target, std::string_view name);

/// Appends the descendants whose names contain `name` and that are not listed yet. The second does not look under
/// a direct child that it appends.
void RecursiveFindBones(Ref<Transform> target, std::string_view name, std::vector<Ref<Transform>>& findList);
void RecursiveFindParentBones(Ref<Transform> target, std::string_view name, std::vector<Ref<Transform>>& findList);

/// Copies the described fields that both have under one name and type.
void CopyFieldInfos(Reflected source, Reflected copy);

/// Copies the described fields to the destination's component of that class, which is added if need be.
Ref<Component> CopyComponent(Ref<Component> original, Ref<SceneObject> destination);

/// As the AR camera sees it: x from the rectangle's centre line, y from its bottom edge.
Vec2 WorldPosToCanvasPoint(Vec3 worldPos, Ref<RectTransform> canvasRectTrf);

/// Whether the clip lacks an event of that name; at that time; with that integer parameter.
/// A missing clip is logged under `clipName`, and needs none.
bool IsNeedAnimationEventAdd(const AssetRef<AnimationClip>& clip, std::string_view eventName,
                             std::string_view clipName);
bool IsNeedAnimationEventAdd(const AssetRef<AnimationClip>& clip, std::string_view eventName, float time,
                             std::string_view clipName);
bool IsNeedAnimationEventAdd(int instanceId, const AssetRef<AnimationClip>& clip, std::string_view eventName,
                             std::string_view clipName);

/// From its volume to silence, and stops it; and from silence to full volume, playing. Both end if the source dies.
Task AudioFadeOut(Ref<AudioSource> audioSource, float FadeTime, Action onComplete = {});
Task AudioFadeIn(Ref<AudioSource> audioSource, float FadeTime, Action onComplete = {});

bool IsPointerOverUIObject(Vec2 touchPos);
void AddEventTriggerListener(Ref<EventTrigger> trigger, EventTriggerType type,
                             Callback<void(const PointerEvent&)> action);

/// Gives every material under the object the player's own shader of the same name, in place of a package's copy.
void ShaderReSetting(Ref<SceneObject> targetObject);

std::vector<int> FindAllIndexof(const auto& values, const auto& val) {
  std::vector<int> positions;
  int position = 0;
  for (const auto& value : values) {
    if (value == val) positions.push_back(position);
    ++position;
  }
  return positions;
}

}  // namespace UtilFunctions
}  // namespace quorva::core
