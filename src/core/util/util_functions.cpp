/*
 * Collects stateless helpers for transform searches, component copying, canvas positions,
 * animation events, audio fades, pointer events and shaders. The searches share FindDepthFirst or
 * AppendIfNewMatch, and the three event checks share LacksEvent, each passing its own extra test.
 * The two fades are tasks that take one step a frame and look at the source again after each wait,
 * as it may die in between.
 */
#include "core/util/util_functions.h"

#include <algorithm>

#include "core/bus/message_customer.h"
#include "core/logging/dev_tool.h"
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/rect_transform.h"

namespace quorva::core::UtilFunctions {
namespace {

// Tests a node before its children, and finishes one child's whole subtree before the next
// sibling. A match deep under the first child therefore wins over the second child itself.
template <class Matches>
Ref<Transform> FindDepthFirst(Ref<Transform> node, const Matches& matches) {
  if (matches(node->Name())) return node;
  for (int i = 0; i < node->ChildCount(); ++i) {
    if (const Ref<Transform> found = FindDepthFirst(node->Child(i), matches)) return found;
  }
  return nullptr;
}

// False means either that the name does not match or that the bone is already listed.
// RecursiveFindParentBones relies on this: it goes on below a listed child as it does below one
// that does not match.
bool AppendIfNewMatch(Ref<Transform> bone, std::string_view name, std::vector<Ref<Transform>>& list) {
  if (!Contains(bone->Name(), name) || std::ranges::count(list, bone) > 0) return false;
  list.push_back(bone);
  return true;
}

template <class Matches>
bool LacksEvent(const AssetRef<AnimationClip>& clip, std::string_view eventName, std::string_view clipName,
                Matches matches) {
  if (!clip) {
    DevTool::SystemErrorLog("OldAnimalAnimationController", "AnimationClip is null - clip: {}", clipName);
    // A false answer keeps the caller from adding an event to a clip that is not there.
    return false;
  }
  // A clip without events passes, as none_of is true for an empty range.
  return std::ranges::none_of(
      clip->Events(), [&](const AnimationEvent& event) { return event.functionName == eventName && matches(event); });
}

/// This frame's share of a fade; all of it for a fade of no length.
float FadeStep(float fadeTime) { return fadeTime > 0 ? Time::Delta() / fadeTime : 1; }

}  // namespace

Ref<Transform> RecursiveFindBone(Ref<Transform> target, std::string_view name) {
  return FindDepthFirst(target, [name](const std::string& own) { return Contains(own, name); });
}

Ref<Transform> RecursiveFindBoneEqual(Ref<Transform> target, std::string_view name) {
  return FindDepthFirst(target, [name](const std::string& own) { return own == name; });
}

void RecursiveFindBones(Ref<Transform> target, std::string_view name, std::vector<Ref<Transform>>& findList) {
  for (const Ref<Transform> child : target->Children()) {
    AppendIfNewMatch(child, name, findList);
    RecursiveFindBones(child, name, findList);
  }
}

void RecursiveFindParentBones(Ref<Transform> target, std::string_view name, std::vector<Ref<Transform>>& findList) {
  for (const Ref<Transform> child : target->Children()) {
    if (!AppendIfNewMatch(child, name, findList)) RecursiveFindBones(child, name, findList);
  }
}

void CopyFieldInfos(Reflected source, Reflected copy) {
  copy.CopyFrom(source);
  // Comes last, when the fields already hold the copied values.
  copy.AfterLoad();
}

Ref<Component> CopyComponent(Ref<Component> original, Ref<SceneObject> destination) {
  const std::vector<Ref<Component>> present = destination->GetComponents();
  // The type descriptors are compared by address, so a component of a derived class does not count
  // as the same. The first match is overwritten.
  const auto same = std::ranges::find(present, &original->Type(), [](Ref<Component> one) { return &one->Type(); });
  const Ref<Component> copy = same != present.end() ? *same : destination->AddComponent(original->Type());

  // Whether it is enabled is the copy's own affair, and cannot be changed behind its back.
  bool* const enabled = copy->Reflect().FindField<bool>("enabled");
  // The pointer is null for a class that describes no such field. The value goes back before
  // AfterLoad, which thus sees the copy's own setting.
  const bool wasEnabled = enabled && *enabled;
  copy->Reflect().CopyFrom(original->Reflect());
  if (enabled) *enabled = wasEnabled;
  copy->Reflect().AfterLoad();
  return copy;
}

Vec2 WorldPosToCanvasPoint(Vec3 worldPos, Ref<RectTransform> canvasRectTrf) {
  const auto camera = MessageCustomer_Base::SendUniqueEventMessage<Ref<Camera>>(C_ARCamera::Req_U_ARCamera);
  // Viewport (0.75, 0.5) on a canvas of 1000 by 800 gives (0.25 * 1000, 0.5 * 800) = (250, 400).
  // The depth is dropped.
  return (Vec2(camera->WorldToViewportPoint(worldPos)) - Vec2(0.5f, 0)) * canvasRectTrf->Size();
}

bool IsNeedAnimationEventAdd(const AssetRef<AnimationClip>& clip, std::string_view eventName,
                             std::string_view clipName) {
  return LacksEvent(clip, eventName, clipName, [](const AnimationEvent&) { return true; });
}

bool IsNeedAnimationEventAdd(const AssetRef<AnimationClip>& clip, std::string_view eventName, float time,
                             std::string_view clipName) {
  // The times must be exactly equal: an event at 0.5 does not count for 0.5001.
  return LacksEvent(clip, eventName, clipName, [time](const AnimationEvent& event) { return event.time == time; });
}

bool IsNeedAnimationEventAdd(int instanceId, const AssetRef<AnimationClip>& clip, std::string_view eventName,
                             std::string_view clipName) {
  return LacksEvent(clip, eventName, clipName,
                    [instanceId](const AnimationEvent& event) { return event.intParameter == instanceId; });
}

Task AudioFadeOut(Ref<AudioSource> audioSource, float FadeTime, Action onComplete) {
  // Steps are shares of the starting volume, so the fade is linear and takes FadeTime whatever the
  // volume was. From 0.8 over 2 s, a frame of 0.02 s takes off 0.008.
  const float startVolume = audioSource ? audioSource->Volume() : 0;
  while (audioSource && audioSource->Volume() > 0) {
    audioSource->SetVolume(audioSource->Volume() - startVolume * FadeStep(FadeTime));
    co_await NextFrame();
  }
  if (audioSource) audioSource->Stop();
  // Reached also when the source died on the way or was missing from the start.
  onComplete();
}

Task AudioFadeIn(Ref<AudioSource> audioSource, float FadeTime, Action onComplete) {
  audioSource->Play();
  audioSource->SetVolume(0);
  while (audioSource && audioSource->Volume() < 1) {
    // The share is of full volume, 1: over 0.5 s, a frame of 0.1 s adds 0.2.
    audioSource->SetVolume(audioSource->Volume() + FadeStep(FadeTime));
    co_await NextFrame();
  }
  onComplete();
}

bool IsPointerOverUIObject(Vec2 touchPos) { return DevTool::IsPointerOverUIObject(touchPos); }

void AddEventTriggerListener(Ref<EventTrigger> trigger, EventTriggerType type,
                             Callback<void(const PointerEvent&)> action) {
  // Indexed by the enumerator's number, so the order must be that of EventTriggerType. A value
  // past the end makes at() throw std::out_of_range.
  constexpr std::array kEvents = {&EventTrigger::onPointerDown,  &EventTrigger::onPointerUp,
                                  &EventTrigger::onPointerClick, &EventTrigger::onBeginDrag,
                                  &EventTrigger::onDrag,         &EventTrigger::onEndDrag};
  ((*trigger).*kEvents.at(static_cast<std::size_t>(type))).Connect(std::move(action));
}

void ShaderReSetting(Ref<SceneObject> targetObject) {
  for (const Ref<Renderer> renderer : targetObject->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    for (const AssetRef<Material>& material : renderer->OwnMaterials()) {
      // Empty slots and materials without a shader are passed over.
      if (material && material->shader) material->shader = Shader::Find(material->shader->Name());
    }
  }
}

}  // namespace quorva::core::UtilFunctions
