/*
 * Bursts a bunch of balloons one after another: the routine shuffles the list, starts each burst
 * without waiting for it to end, and hides the bunch, which resets it through `OnDisable`.
 */
#include "content/animals/effects/balloons.h"

#include "platform/base/random.h"

namespace quorva::animals {
namespace {

constexpr float kBurstSeconds = 2.5f;
constexpr float kLingerSeconds = 1.5f;

}  // namespace

Task Ballon::Pop() {
  // Detached first, since a child would go inactive together with the balloon.
  popParticleTransform->SetParent(nullptr);
  popParticle->Play();
  Owner()->SetActive(false);
  co_await Seconds(kBurstSeconds);
  popParticle->Stop();
}

Task BalloonController::PopBalloonRoutine() {
  const int count = static_cast<int>(balloons.size());
  for (Ref<Ballon>& balloon : balloons) std::swap(balloon, balloons[Random::Range(0, count)]);
  co_await Seconds(startDelayTime);
  for (int index = count - 1; index >= 0; --index) {
    StartTask(balloons[index]->Pop());
    co_await Seconds(delayTime);
  }
  // With ten balloons, no start delay and 0.1 seconds between bursts, the last bursts at 0.9
  // seconds and the bunch hides at 1.0 + 1.5 = 2.5.
  co_await Seconds(kLingerSeconds);
  Owner()->SetActive(false);
}

void BalloonController::ResetBalloons() {
  for (const Ref<Ballon> balloon : balloons) {
    balloon->Owner()->SetActive(true);
    balloon->Reset();
  }
}

}  // namespace quorva::animals
