/*
 * Starts, updates and stops visual effects as facial expression conditions come to hold or fail.
 * Each frame the detector evaluates the condition list of every enabled event, which can test
 * blend shape weights, the state of other events, or nested groups. The result drives a two-state
 * machine per event, with one timer that delays the start and another that delays the stop.
 * Conditions are authored data, so null items, bad indices and mismatched types are handled as
 * they are met.
 */
#include "face/effects/expression_events.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/render/mesh.h"

namespace quorva::face {

// Clears both timers and the playing state whichever way it switches, so an event enabled again
// has to pass `Keep` before its effects play.
void FacialExpressionEvent::SetEnable(bool value) {
  currPostponeTime = currKeepConditionTime = 0;
  enable = value;
  isPlaying_ = false;
}

void FacialExpressionEventDetector::Awake() {
  // The shape count is taken once, here. Without a mesh it is 0, which makes every blend shape
  // condition false.
  const AssetRef<Mesh> mesh = skinnedMeshRenderer ? skinnedMeshRenderer->sharedMesh : nullptr;
  blendshapeCount = mesh ? static_cast<int>(mesh->Data().blendShapes.size()) : 0;
}

void FacialExpressionEventDetector::Update() {
  for (FacialExpressionEvent& event : events) {
    if (event.enable) UpdateEvent(event);
  }
}

void FacialExpressionEventDetector::UpdateEvent(FacialExpressionEvent& event) {
  const float deltaTime = Time::Delta();
  // Works on a copy of the list, so the loops stay valid even if an effect's call changes the
  // event's own list.
  const std::vector<Ref<VFXController>> vfxes = event.vfxes;
  if (Evaluate(event.conditions)) {
    event.ResetPostponeTime();
    if (event.isPlaying()) {
      for (const Ref<VFXController>& vfx : vfxes) {
        if (vfx) vfx->UpdateVFX();
      }
    } else if (event.Keep(deltaTime)) {
      event.SetIsPlaying(true);
      for (const Ref<VFXController>& vfx : vfxes) {
        if (vfx) vfx->PlayVFX();
      }
    }
  } else {
    event.ResetKeepConditionTime();
    if (event.isPlaying() && event.Postpone(deltaTime)) {
      event.SetIsPlaying(false);
      for (const Ref<VFXController>& vfx : vfxes) {
        if (vfx) vfx->StopVFX();
      }
    }
  }
}

// Joins the items strictly left to right, each by its own `logicCircuit`, with no precedence of
// AND over OR. True, OR false, AND false is (true or false) and false, hence false. The first
// item's `logicCircuit` is not used, and an empty list is false.
bool FacialExpressionEventDetector::Evaluate(const std::vector<AssetRef<Condition>>& list) {
  bool result = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) {
      LogError("conditions item is null");
      continue;
    }
    const bool value = Test(*list[i]);
    if (i == 0) {
      result = value;
    } else {
      result = list[i]->logicCircuit == Condition::LogicCircuit::OR ? result || value : result && value;
    }
  }
  return result;
}

bool FacialExpressionEventDetector::Test(const Condition& condition) {
  // The type is authored data: a condition whose kind does not fit it counts as false.
  switch (condition.ConditionType()) {
    case Condition::Type::BlendShape:
      if (const auto* test = dynamic_cast<const BSCondition*>(&condition)) return TestBlendShape(*test);
      break;
    case Condition::Type::Event:
      if (const auto* test = dynamic_cast<const EventCondition*>(&condition)) return TestEvent(*test);
      break;
    case Condition::Type::Group:
      if (const auto* group = dynamic_cast<const ConditionGroup*>(&condition)) {
        // `evaluating_` holds the groups now open, outermost first. Meeting one of them again,
        // directly or through another group, would recurse without end. Each is popped when done,
        // so the same group may still appear twice side by side.
        if (std::ranges::find(evaluating_, group) != evaluating_.end()) {
          LogError("condition group \"{}\" holds itself", group->label);
          return false;
        }
        evaluating_.push_back(group);
        const bool value = Evaluate(group->conditions);
        evaluating_.pop_back();
        return value;
      }
      break;
    default:
      return false;
  }
  LogError("condition \"{}\" is not of its type", condition.label);
  return false;
}

bool FacialExpressionEventDetector::TestBlendShape(const BSCondition& condition) const {
  if (condition.blendshapeIndex < 0 || condition.blendshapeIndex >= blendshapeCount || !skinnedMeshRenderer) {
    return false;
  }
  // The fraction is dropped before comparing: a weight of 50.7 counts as 50, so against 50
  // `Equals` holds and `Greater` does not.
  const int weight = static_cast<int>(skinnedMeshRenderer->BlendShapeWeight(condition.blendshapeIndex));
  switch (condition.inequality) {
    case BSCondition::Inequality::Greater:
      return weight > condition.value;
    case BSCondition::Inequality::Less:
      return weight < condition.value;
    case BSCondition::Inequality::Equals:
      return weight == condition.value;
    case BSCondition::Inequality::NotEquals:
      return weight != condition.value;
  }
  return false;
}

bool FacialExpressionEventDetector::TestEvent(const EventCondition& condition) const {
  if (condition.index < 0 || condition.index >= static_cast<int>(events.size())) {
    LogError("events.Length <= c.index{}", condition.label);
    return false;
  }
  // Events update in list order, so an earlier event shows this frame's state and a later one
  // still shows the last frame's.
  const bool playing = events[static_cast<std::size_t>(condition.index)].isPlaying();
  return condition.isNot ? !playing : playing;
}

void FacialExpressionEventDetector::SetEvent(int index, bool enabled) {
  if (index < 0 || index >= static_cast<int>(events.size())) return;
  events[static_cast<std::size_t>(index)].SetEnable(enabled);
}

void FacialExpressionEventDetector::SetEnableEventAll() {
  for (FacialExpressionEvent& event : events) event.SetEnable(true);
}

void FacialExpressionEventDetector::SetDisableEventAll() {
  for (FacialExpressionEvent& event : events) event.SetEnable(false);
}

}  // namespace quorva::face
