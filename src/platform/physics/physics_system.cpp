/*
 * Drives the scene's physics step and turns trigger overlaps into enter, stay and exit calls. The
 * first body creates the simulation and connects the step to the frame; a step that ends with no
 * bodies undoes both. Each step moves the bodies first, then compares the overlaps it finds with
 * those stored by the step before.
 */
#include "platform/physics/physics_system.h"

#include "platform/physics/dynamics.h"

namespace quorva::detail {
namespace {

using TriggerCall = void (TriggerListener::*)(Ref<Collider>);

void Tell(Ref<Collider> collider, TriggerCall call, Ref<Collider> other) {
  if (!collider || !other || !collider->IsActiveAndEnabled()) return;
  std::vector<Ref<TriggerListener>> listeners = collider->GetComponents<TriggerListener>();
  // A body on the collider's own object is skipped, or its listeners would be called twice.
  if (const Ref<Rigidbody> body = collider->AttachedBody(); body && body->Owner() != collider->Owner()) {
    std::ranges::copy(body->GetComponents<TriggerListener>(), std::back_inserter(listeners));
  }
  // The listeners are gathered before the first call, and both refs are tested again each time,
  // because a callback may destroy either object.
  for (const Ref<TriggerListener> listener : listeners) {
    if (listener && other) Guarded("A trigger callback", [&] { std::invoke(call, *listener, other); });
  }
}

}  // namespace

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::AddBody(Ref<Rigidbody> body) {
  bodies.push_back(body);
  if (dynamics_) return;
  dynamics_ = std::make_unique<Dynamics>();
  Scene::Current().On(Phase::Physics).Connect(this, &PhysicsSystem::Step);
}

void PhysicsSystem::Shutdown() { dynamics_.reset(); }

void PhysicsSystem::Step() {
  dynamics_->Step(*this, Time::FixedDelta());
  ReportOverlaps();
  // Tested last, so the step after the last body has gone still runs and can report exits.
  if (!bodies.empty()) return;
  dynamics_.reset();
  Scene::Current().On(Phase::Physics).DisconnectAll(this);
}

std::vector<PhysicsSystem::Overlap> PhysicsSystem::FindOverlaps() const {
  std::vector<Overlap> found;
  if (std::ranges::none_of(colliders, [](Ref<Collider> collider) { return collider->isTrigger; })) return found;

  struct Candidate {
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    Bounds bounds;
  };
  std::vector<Candidate> all;
  for (const Ref<Collider> collider : colliders)
    all.push_back({collider, collider->AttachedBody(), collider->WorldBounds()});
  for (auto a = all.begin(); a != all.end(); ++a) {
    for (auto b = all.begin(); b != a; ++b) {
      // Colliders of one body never pair up, nor do two without a body, since both then compare as
      // null.
      if (a->body == b->body || !(a->collider->isTrigger || b->collider->isTrigger)) continue;
      // A cheap box test before the exact one: widths of 2 and 4 add up to 6, so centres up to 3
      // apart pass on that axis.
      if (!Bounds{a->bounds.center, a->bounds.size + b->bounds.size}.Contains(b->bounds.center)) continue;
      // Sorting the pair makes it compare equal in the next step even if the collider list has
      // changed order.
      if (dynamics_->Touch(*a->collider, *b->collider)) found.push_back(std::minmax(a->collider, b->collider));
    }
  }
  return found;
}

void PhysicsSystem::ReportOverlaps() {
  const auto report = [](const Overlap& overlap, TriggerCall call) {
    const auto [a, b] = overlap;
    // A pair that ended because one side was disabled or destroyed gets no exit call.
    if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return;
    Tell(a, call, b);
    Tell(b, call, a);
  };
  const std::vector<Overlap> before = std::exchange(overlaps_, FindOverlaps());
  for (const Overlap& overlap : before) {
    if (std::ranges::count(overlaps_, overlap) == 0) report(overlap, &TriggerListener::OnTriggerExit);
  }
  for (const Overlap& overlap : overlaps_) {
    const bool isNew = std::ranges::count(before, overlap) == 0;
    report(overlap, isNew ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerStay);
  }
}

}  // namespace quorva::detail
