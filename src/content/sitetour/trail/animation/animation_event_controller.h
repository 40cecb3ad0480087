#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/scene/event.h"

namespace quorva::trail {

using AnimationStringUnityEvent = Event<std::string>;

struct CustomAnimationEvent {
  float time = 0;  ///< Seconds from the clip's start.
  AnimationStringUnityEvent animationEvent;

  QUORVA_DESCRIBE(CustomAnimationEvent, void, Fields(time, animationEvent));
};

struct AnimationEventInfo {
  std::string animName;
  std::vector<CustomAnimationEvent> customAnimationEvent;
  std::map<std::string, AnimationStringUnityEvent> timeForEventDict;  ///< By the time's text, as the marks carry it.

  QUORVA_DESCRIBE(AnimationEventInfo, void, Fields(animName, customAnimationEvent));
};

/// Put by the controller on its animator's object, where the animator delivers the marks.
/// Added by the controller when it is first needed, and kept on the animator's object.
class AnimationEventCaller final : public Behaviour {
 public:
  void InitActions(Callback<void(std::string)> startAction, Callback<void(std::string)> endAction,
                   Callback<void(std::string)> customAction);

  void OnStartAnimation(const std::string& param) { onStartAction(param); }
  void OnEndAnimation(const std::string& param) { onEndAction(param); }
  void OnCustomAnimEvent(const std::string& param) { onCustomAction(param); }

 private:
  Callback<void(std::string)> onStartAction;
  Callback<void(std::string)> onEndAction;
  Callback<void(std::string)> onCustomAction;

  QUORVA_DESCRIBE(AnimationEventCaller, Behaviour, Methods(OnStartAnimation, OnEndAnimation, OnCustomAnimEvent));
};

/// Marks the start and the end of every clip of the animator on or below it, and moments configured for it or
/// added by code, and raises them by the clip's name. A clip may be shared by several animators: each mark names
/// its controller, so that each hears only its own. The animator stands still while the game is paused.
class AnimationEventController final : public Behaviour {
 public:
  /// Once there is an animator with a controller; later calls do nothing.
  void Initialize();
  Ref<Animator> GetAnimator();

  /// `addedEvent` runs each time the clip passes `time` seconds.
  void AddCustomEvent(const std::string& animName, float time, Action addedEvent);

  void OnStartAnim(const std::string& param);
  void OnEndAnim(const std::string& param);
  void OnCustomAnim(const std::string& param);
  void OnContentPause();

  AnimationStringUnityEvent startAnimEvent;
  AnimationStringUnityEvent endAnimEvent;
  std::vector<AnimationEventInfo> customEventInfos;

 private:
  void Awake() override { Initialize(); }
  void OnEnable() override;
  void OnDisable() override;

  std::string OwnId() const;
  void MarkCustom(const AssetRef<AnimationClip>& clip, const std::string& name, float time);
  /// The clip's name, if the mark is this controller's.
  std::optional<std::string> OwnClip(const std::string& param) const;

  Ref<Animator> animator;
  std::map<std::string, AnimationEventInfo> customEventInfoDict;
  std::optional<std::map<std::string, AssetRef<AnimationClip>>> animationClipDict;
  std::optional<bool> appliedPause_;  ///< So that a change missed while disabled is applied on enabling.

  QUORVA_DESCRIBE(AnimationEventController, Behaviour, Fields(startAnimEvent, endAnimEvent, customEventInfos),
                  Methods(Initialize, OnContentPause));
};

/// A time as the marks carry it: the shortest text that reads back to the same float, whatever the locale.
std::string TimeText(float seconds);

}  // namespace quorva::trail
