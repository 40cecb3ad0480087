#pragma once

#include <string>
#include <vector>

#include "face/effects/vfx_controller.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace quorva::face {

/// `Condition::Type`, `Condition::LogicCircuit` and `BSCondition::Inequality`.
QUORVA_ENUM(ConditionKind, BlendShape, Event, Group);
QUORVA_ENUM(ConditionLogic, And, OR);
QUORVA_ENUM(BSInequality, Greater, Less, Equals, NotEquals);

/// A test of an expression event, authored as a data asset that `AssetRef`s share. It joins the result of those
/// before it in its list by its `logicCircuit`; the first one's is not used.
class Condition : public Asset {
 public:
  using Type = ConditionKind;
  using LogicCircuit = ConditionLogic;

  Type ConditionType() const { return type; }

  std::string label;  ///< For the log.
  Type type = Type::BlendShape;
  LogicCircuit logicCircuit = LogicCircuit::And;

 protected:
  explicit Condition(Type kind) : type(kind) {}

 private:
  QUORVA_DESCRIBE(Condition, Asset, Fields(label, type, logicCircuit));
};

/// Compares a blend shape's weight, cut to a whole number from 0 to 100, with `value`.
class BSCondition final : public Condition {
 public:
  using Inequality = BSInequality;

  BSCondition() : Condition(Type::BlendShape) {}

  int blendshapeIndex = -1;  ///< Of the detector's mesh.
  int value = 0;
  Inequality inequality = Inequality::Greater;

 private:
  QUORVA_DESCRIBE(BSCondition, Condition, Fields(blendshapeIndex, value, inequality));
};

/// Whether another event of the detector plays, or, with `not`, does not.
class EventCondition final : public Condition {
 public:
  EventCondition() : Condition(Type::Event) {}

  int index = 0;  ///< In the detector's `events`.
  bool isNot = false;

 private:
  QUORVA_DESCRIBE(EventCondition, Condition, Fields(index), FieldAs("not", isNot));
};

/// Conditions that combine to one, as an event's own do.
class ConditionGroup final : public Condition {
 public:
  ConditionGroup() : Condition(Type::Group) {}

  std::vector<AssetRef<Condition>> conditions;

 private:
  QUORVA_DESCRIBE(ConditionGroup, Condition, Fields(conditions));
};

/// Effects that play once the conditions have held for `keepConditionTime`, and stop once they have failed for
/// `postponeTime`.
struct FacialExpressionEvent {
  bool isPlaying() const { return isPlaying_; }
  void SetIsPlaying(bool playing) { isPlaying_ = playing; }
  bool Enable() const { return enable; }
  /// Back to idle, with both timers at 0; the effects go on as they are.
  void SetEnable(bool value);

  /// Each adds the time, and says whether it has been long enough.
  bool Keep(float deltaTime) { return keepConditionTime <= (currKeepConditionTime += deltaTime); }
  bool Postpone(float deltaTime) { return postponeTime <= (currPostponeTime += deltaTime); }
  void ResetKeepConditionTime() { currKeepConditionTime = 0; }
  void ResetPostponeTime() { currPostponeTime = 0; }

  std::string label;
  bool enable = true;
  std::vector<Ref<VFXController>> vfxes;
  float postponeTime = 0;       ///< Seconds.
  float keepConditionTime = 0;  ///< Seconds.
  std::vector<AssetRef<Condition>> conditions;
  float currPostponeTime = 0;
  float currKeepConditionTime = 0;

 private:
  bool isPlaying_ = false;

 public:
  QUORVA_DESCRIBE(FacialExpressionEvent, void,
                  Fields(label, enable, vfxes, postponeTime, keepConditionTime, conditions));
};

/// Plays effects on the user's expressions, as the mask's blend shapes show them.
/// It holds its events by value, for its own life; their effects and the mesh that it reads are authored components,
/// which it only refers to.
class FacialExpressionEventDetector final : public Behaviour {
 public:
  void SetEnableEvent(int index) { SetEvent(index, true); }
  void SetDisableEvent(int index) { SetEvent(index, false); }
  void SetEnableEventAll();
  void SetDisableEventAll();

  const std::vector<FacialExpressionEvent>& Events() const { return events; }

 private:
  void Awake() override;
  void Update() override;

  void UpdateEvent(FacialExpressionEvent& event);
  void SetEvent(int index, bool enabled);
  bool Evaluate(const std::vector<AssetRef<Condition>>& list);
  bool Test(const Condition& condition);
  bool TestBlendShape(const BSCondition& condition) const;
  bool TestEvent(const EventCondition& condition) const;

  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  int blendshapeCount = 0;
  std::vector<FacialExpressionEvent> events;
  std::vector<const ConditionGroup*> evaluating_;  ///< The groups under way, to catch one that holds itself.

  QUORVA_DESCRIBE(FacialExpressionEventDetector, Behaviour, Fields(skinnedMeshRenderer, events),
                  Methods(SetEnableEvent, SetDisableEvent, SetEnableEventAll, SetDisableEventAll));
};

}  // namespace quorva::face
