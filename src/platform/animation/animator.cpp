/*
 * Steps a state machine and turns its playbacks into one pose. The machine is made on first use,
 * so a parameter set before the first frame already lands in the instance that is stepped later.
 * Each step lays the playbacks in their order, writes the mix once, and sends events last. A new
 * controller drops the machine but keeps the mixer and its rest values.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation_system.h"
#include "platform/base/log.h"

namespace quorva {

void Animator::SetController(AssetRef<AnimatorController> controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  machine_.reset();
}

AnimatorStateInfo Animator::CurrentState() {
  const StateMachine* const machine = Machine();
  if (!machine) return {};
  const StateMachine::Playback& current = machine->Playbacks().back();
  return {machine->StateOf(current).name, static_cast<float>(current.time), machine->LengthOf(current),
          machine->ClipOf(current)};
}

void Animator::Advance(float seconds) {
  StateMachine* const machine = Machine();
  // An event handler may call this again; the nested call returns here, before the guard below
  // exists, so it cannot clear the outer call's flag.
  if (!machine || std::exchange(advancing_, true)) return;
  const ScopeExit done([this] { advancing_ = false; });

  std::vector<AnimationEvent> events;
  // Time never runs backward: a speed of -1 gives 0 seconds.
  machine->Advance(std::max(0.0f, seconds * speed), events);
  if (!mixer_) mixer_.emplace(GetTransform());
  for (const StateMachine::Playback& playback : machine->Playbacks()) {
    mixer_->Lay(machine->ClipOf(playback), machine->ClipTimeOf(playback), playback.weight);
  }
  mixer_->Write();

  // The machine is not touched from here on, since a handler may replace the controller and so
  // destroy it.
  for (const AnimationEvent& event : events) {
    // A method that takes no text gets the mark's integer.
    if (IsAlive() && !Owner()->SendMessage(event.functionName, event.stringParameter)) {
      Owner()->SendMessage(event.functionName, event.intParameter);
    }
  }
}

void Animator::OnEnable() { Scene::Current().System<detail::AnimationSystem>().animators.emplace_back(this); }

void Animator::OnDisable() {
  std::erase(Scene::Current().System<detail::AnimationSystem>().animators, this);
  // A component disabled on an object that is still active keeps its machine.
  if (!keepStateWhenInactive && !Owner()->ActiveInHierarchy()) machine_.reset();
}

StateMachine* Animator::Machine() {
  if (!controller_ || controller_->States().empty()) return nullptr;
  return machine_ ? &*machine_ : &machine_.emplace(controller_);
}

void Animator::Set(std::string_view parameter, double value) {
  if (StateMachine* const machine = Machine()) machine->Set(parameter, value);
}

double Animator::Get(std::string_view parameter) { return Machine() ? machine_->Get(parameter) : 0; }

void Animator::Enter(std::string_view state, float fadeSeconds, float normalizedTime) {
  if (!Machine()) return;
  const int index = controller_->FindState(state);
  if (index < 0) return LogWarning("The animator of \"{}\" has no state \"{}\"", Name(), state);
  machine_->Enter(index, fadeSeconds, normalizedTime);
}

}  // namespace quorva
