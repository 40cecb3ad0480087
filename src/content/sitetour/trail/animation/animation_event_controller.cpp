/*
 * Writes marks into an animator's clips and turns them back into events that carry the clip's
 * name. Initialize builds the table of clips, places the marks and hands three callbacks to an
 * AnimationEventCaller on the animator's object; when a mark is reached, the caller passes its
 * text to the controller, which looks up whom to tell. Start and end marks carry the controller's
 * id and the clip's name, custom marks the clip's name and the time. AddCustomEvent depends on the
 * table, so it has to come after a successful Initialize. Apart from this, the controller follows
 * the game's pause while it is enabled.
 */
#include "content/sitetour/trail/animation/animation_event_controller.h"

#include <fmt/format.h>

#include "content/sitetour/trail/game/game_system.h"
#include "core/util/animation_events.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/log.h"

namespace quorva::trail {
namespace {

// These must match the names of the methods that AnimationEventCaller describes, since a mark
// finds its receiver by name.
constexpr const char* kStartMark = "OnStartAnimation";
constexpr const char* kEndMark = "OnEndAnimation";
constexpr const char* kCustomMark = "OnCustomAnimEvent";

// Splits at the first caret: "12^Walk" gives "12" and "Walk". Text without one comes back whole,
// with an empty second part.
std::pair<std::string, std::string> SplitAtCaret(const std::string& param) {
  const std::size_t caret = param.find('^');
  if (caret == std::string::npos) return {param, ""};
  return {param.substr(0, caret), param.substr(caret + 1)};
}

}  // namespace

std::string TimeText(float seconds) { return fmt::format("{}", seconds); }

void AnimationEventCaller::InitActions(Callback<void(std::string)> startAction, Callback<void(std::string)> endAction,
                                       Callback<void(std::string)> customAction) {
  onStartAction = std::move(startAction);
  onEndAction = std::move(endAction);
  onCustomAction = std::move(customAction);
}

Ref<Animator> AnimationEventController::GetAnimator() {
  if (!animator) animator = GetComponentInChildren<Animator>(Inactive::Include);
  return animator;
}

std::string AnimationEventController::OwnId() const { return std::to_string(Id().slot); }

void AnimationEventController::Initialize() {
  animator = GetComponentInChildren<Animator>(Inactive::Include);
  // animationClipDict doubles as the sign that the work is done. It stays unset when there is no
  // animator or controller yet, so a later call can still succeed.
  if (!animator || !animator->Controller() || animationClipDict) return;
  animator->keepStateWhenInactive = true;
  const Ref<AnimationEventCaller> caller = animator->Owner()->GetOrAddComponent<AnimationEventCaller>();
  caller->InitActions({this, &AnimationEventController::OnStartAnim}, {this, &AnimationEventController::OnEndAnim},
                      {this, &AnimationEventController::OnCustomAnim});

  animationClipDict.emplace();
  // The infos are copied, and the first one for a clip name wins. Later changes to
  // customEventInfos do not reach the copies.
  for (const AnimationEventInfo& info : customEventInfos) customEventInfoDict.try_emplace(info.animName, info);

  const int id = static_cast<int>(Id().slot);
  for (const AssetRef<AnimationClip>& clip : animator->Controller()->Clips()) {
    if (!clip) continue;
    const std::string& name = clip->Name();
    // Of several clips with the same name only the first is kept and marked, because the name is
    // the key everywhere else.
    if (!animationClipDict->try_emplace(name, clip).second) continue;
    if (const auto found = customEventInfoDict.find(name); found != customEventInfoDict.end()) {
      AnimationEventInfo& info = found->second;
      info.timeForEventDict.clear();
      for (const CustomAnimationEvent& custom : info.customAnimationEvent) {
        info.timeForEventDict.try_emplace(TimeText(custom.time), custom.animationEvent);
        MarkCustom(clip, name, custom.time);
      }
    }
    const std::string param = OwnId() + "^" + name;
    // The id is part of the check, so controllers sharing a clip each get a mark of their own.
    // Slot 12 and the clip "Walk" give the text "12^Walk", once at 0 and once at the clip's
    // length.
    if (core::UtilFunctions::IsNeedAnimationEventAdd(id, clip, kStartMark, name)) {
      clip->AddEvent({kStartMark, 0, param, id});
    }
    if (core::UtilFunctions::IsNeedAnimationEventAdd(id, clip, kEndMark, name)) {
      clip->AddEvent({kEndMark, clip->Length(), param, id});
    }
  }
}

void AnimationEventController::MarkCustom(const AssetRef<AnimationClip>& clip, const std::string& name, float time) {
  if (time > clip->Length()) return;  // The clip never gets there; the player would raise it at the end.
  // Unlike the start and end marks, this one carries no controller id: one "Walk^0.5" serves every
  // controller that uses the clip, and each looks it up in its own table.
  if (core::UtilFunctions::IsNeedAnimationEventAdd(clip, kCustomMark, time, name)) {
    clip->AddEvent({kCustomMark, time, name + "^" + TimeText(time), 0});
  }
}

void AnimationEventController::AddCustomEvent(const std::string& animName, float time, Action addedEvent) {
  if (!animationClipDict || !animationClipDict->contains(animName)) {
    return LogError("Not Contains Animation - {}", animName);
  }
  const AssetRef<AnimationClip>& clip = animationClipDict->at(animName);
  // A clip with no configured info gets an empty one here, so that OnCustomAnim can find it.
  AnimationEventInfo& info =
      customEventInfoDict.try_emplace(animName, AnimationEventInfo{animName, {}, {}}).first->second;
  // A second handler for the same time joins the existing event, and the mark is placed only for
  // the first; otherwise the clip would need checking again for a mark it already has.
  const auto [event, added] = info.timeForEventDict.try_emplace(TimeText(time));
  event->second.Connect([addedEvent](const std::string&) { addedEvent(); });
  if (added) MarkCustom(clip, animName, time);
}

std::optional<std::string> AnimationEventController::OwnClip(const std::string& param) const {
  auto [id, clip] = SplitAtCaret(param);
  // A shared clip also delivers the marks of other controllers; their ids differ, and they are
  // dropped here.
  if (id != OwnId()) return std::nullopt;
  return clip;
}

void AnimationEventController::OnStartAnim(const std::string& param) {
  if (const auto clip = OwnClip(param)) startAnimEvent.Emit(*clip);
}

void AnimationEventController::OnEndAnim(const std::string& param) {
  if (const auto clip = OwnClip(param)) endAnimEvent.Emit(*clip);
}

void AnimationEventController::OnCustomAnim(const std::string& param) {
  const auto [name, time] = SplitAtCaret(param);
  const auto info = customEventInfoDict.find(name);
  if (info == customEventInfoDict.end()) return;
  // The time is matched as text, not as a number, so marks and keys must both be made by TimeText.
  // A mark that this controller has no entry for is ignored.
  const auto event = info->second.timeForEventDict.find(time);
  if (event != info->second.timeForEventDict.end()) event->second.Emit(name);
}

void AnimationEventController::OnContentPause() {
  const Ref<GameSystem> game = GameSystem::Instance();
  const Ref<Animator> target = GetAnimator();
  if (!game || !target) return;
  // Recorded only once there is an animator to apply it to, so OnEnable compares against what was
  // really applied.
  appliedPause_ = game->IsPaused();
  target->speed = *appliedPause_ ? 0.0f : 1.0f;
}

void AnimationEventController::OnEnable() {
  const Ref<GameSystem> game = GameSystem::Instance();
  if (!game) return;
  game->onChangePaused.Connect(this, &AnimationEventController::OnContentPause);
  // If the game resumes while this is disabled after a pause, the recorded true differs from the
  // present false and the speed returns to 1. Before any pause change has been heard the value is
  // empty and the speed is left alone.
  if (appliedPause_ && *appliedPause_ != game->IsPaused()) OnContentPause();
}

void AnimationEventController::OnDisable() {
  if (const Ref<GameSystem> game = GameSystem::Instance()) {
    game->onChangePaused.Disconnect(this, &AnimationEventController::OnContentPause);
  }
}

}  // namespace quorva::trail
