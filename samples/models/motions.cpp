/*
 * Computes the poses of animal motions, each as a Stance built afresh from `moment`, which runs
 * from 0 to 1 over the motion; no state passes between calls. Swing supplies the rhythm, while
 * Hold and Pulse fade parts in and out. Motions that repeat use whole numbers of cycles so that
 * their end meets their start, and the others fade to nothing at both ends. Helpers such as
 * SitDown and Crouch mostly add to the stance, so a plain assignment to the same field has to come
 * before them, or it wipes out their share.
 */
#include "samples/models/motions.h"

namespace quorva::samples {
namespace {

/// Between -1 and 1, `cycles` times over the motion, and `lag` cycles late.
float Swing(float moment, float cycles, float lag = 0) { return std::sin(2 * kPi * (moment * cycles - lag)); }

/// Eases up to 1 after `from`, and down to 0 again by `to`, taking `ramp` each way.
float Hold(float moment, float from, float to, float ramp) {
  // The product of a rising and a falling ramp. Hold(moment, 0.3, 0.68, 0.1) is 0 until 0.3, 1
  // from 0.4 to 0.58 and 0 again from 0.68. It reaches 1 only if the span is at least twice
  // `ramp`.
  return SmoothStep(0, 1, (moment - from) / ramp) * SmoothStep(0, 1, (to - moment) / ramp);
}

// The two ramps meet in the middle: from 0.3 to 0.42 the peak of 1 comes at 0.36.
float Pulse(float moment, float from, float to) { return Hold(moment, from, to, (to - from) / 2); }

// Hips and back turn opposite ways. A swing of 0.8 gives the tail 13.6, the hips 1.2 and the back
// -2.
void Wag(Stance& stance, float swing) {
  stance.tail.z += 17 * swing;
  stance.hips.y += 1.5f * swing;
  stance.back.y -= 2.5f * swing;
}

// Back, neck and head turn against the hips, by 38 of their 44 in total. Everything scales with
// `amount`, so a motion can ease into the seat.
void SitDown(Stance& stance, float amount) {
  stance.shift += Vec3(0, -0.55f, 0.14f) * amount;
  stance.hips.x -= 44 * amount;
  stance.back.x += 8 * amount;
  stance.neck.x += 16 * amount;
  stance.head.x += 14 * amount;
  stance.tail.x += 6 * amount;
  for (const float side : kSides) {
    stance.HindPaw(side).shift += Vec3(0.17f * side, 0, 0.66f) * amount;
    stance.Forepaw(side).shift += Vec3(-0.04f * side, 0, 0.06f) * amount;
  }
}

/// Stands on the hind legs, with the forepaws held up.
void RearUp(Stance& stance, float amount) {
  stance.shift += Vec3(0, -0.1f, -0.08f) * amount;
  stance.hips.x -= 62 * amount;
  stance.back.x -= 8 * amount;
  stance.neck.x += 30 * amount;
  stance.head.x += 28 * amount;
  for (const float side : kSides) {
    Stance::Paw& paw = stance.Forepaw(side);
    // Set rather than added, and already full at half the amount: Trumpet's peak of 0.35 gives
    // 0.7.
    paw.carried = Clamp01(2 * amount);
    paw.shift += Vec3(0.03f * side, 0.2f, -0.08f) * amount;
    paw.pitch += 85 * amount;
  }
}

void Crouch(Stance& stance, float amount) {
  stance.shift.y -= 0.24f * amount;
  stance.neck.x += 12 * amount;
  stance.head.x -= 10 * amount;
}

/// One paw's cycle: back along the ground for the share `grounded` of it, then forward through the air.
Stance::Paw Step(float phase, float grounded, float reach, float lift) {
  // Callers shift the phase per paw, which can take it outside 0..1.
  phase = Repeat(phase, 1);
  // On the ground the paw slides back at a steady rate, and in the air it returns to where it
  // began, so the cycle closes. With Trot's forepaw values, phase 0.25 puts it at z = 0 on the
  // ground; phase 0.75 has it at z = 0 again, 0.17 up and pitched 22.5.
  if (phase < grounded) return {.shift = {0, 0, Lerp(reach, -reach, phase / grounded)}};
  const float swing = InverseLerp(grounded, 1, phase);
  const float arc = std::sin(kPi * swing);
  return {.shift = {0, lift * arc, SmoothStep(-reach, reach, swing)}, .pitch = 45 * arc * (1 - swing)};
}

}  // namespace

Stance Idle(float moment) {
  Stance stance;
  stance.shift.y = -0.015f + 0.008f * Swing(moment, 3);
  stance.neck.x = 1.5f * Swing(moment, 3, 0.15f);
  stance.head.z = 13 * Hold(moment, 0.3f, 0.68f, 0.1f);
  stance.head.x = -4 * Hold(moment, 0.3f, 0.68f, 0.1f);
  stance.ears.z = 12 * Pulse(moment, 0.3f, 0.42f) + 2 * Swing(moment, 3, 0.3f);
  // Two blinks whose windows do not overlap, so the sum stays within 1.
  stance.blink = Hold(moment, 0.16f, 0.22f, 0.02f) + Hold(moment, 0.8f, 0.86f, 0.02f);
  // The mouth closes just before the head tilts and opens again just after.
  stance.mouth = (0.6f + 0.1f * Swing(moment, 12)) * (1 - Hold(moment, 0.28f, 0.72f, 0.06f));
  Wag(stance, 0.8f * Swing(moment, 8));
  return stance;
}

Stance Sit(float moment) {
  Stance stance = Idle(moment);
  // Has to follow Idle, whose assignments to the head and neck it adds to.
  SitDown(stance, 1);
  return stance;
}

Stance Trot(float moment) {
  Stance stance;
  stance.shift.y = -0.075f + 0.022f * Swing(moment, 2, 0.6f);
  stance.hips = {0, 4 * Swing(moment, 1, 0.25f), 3 * Swing(moment, 1)};
  stance.back = -1.6f * stance.hips;
  stance.neck.x = 4 + 3 * Swing(moment, 2, 0.25f);
  stance.head.x = -6;
  stance.ears = {6, 0, 10 + 9 * Swing(moment, 2, 0.9f)};
  stance.tail.z = 14 * Swing(moment, 1, 0.1f);
  stance.mouth = 0.8f;
  for (const float side : kSides) {
    // With sides of -1 and 1, each forepaw shares its phase with the hind paw of the other side,
    // half a cycle from the other pair. Grounded for half the cycle, one pair lands as the other
    // lifts.
    stance.Forepaw(side) = Step(moment + 0.25f * side + 0.25f, 0.5f, 0.25f, 0.17f);
    stance.HindPaw(side) = Step(moment - 0.25f * side + 0.25f, 0.5f, 0.25f, 0.14f);
  }
  return stance;
}

Stance Dance(float moment) {
  Stance stance;
  RearUp(stance, 1);
  const float sway = Swing(moment, 1);
  stance.shift += Vec3(0.1f * sway, 0.035f * Swing(moment, 2, 0.25f), 0);
  stance.back.y = 12 * sway;
  stance.head.z = 10 * Swing(moment, 1, 0.1f);
  stance.ears.z = 16 + 12 * Swing(moment, 2, 0.45f);
  stance.tail.z = 18 * Swing(moment, 3);
  stance.blink = stance.mouth = 1;
  for (const float side : kSides) {
    stance.Forepaw(side).shift.z += 0.16f * side * Swing(moment, 2);
    // Lifts one hind paw at a time, the one on the side away from the sway.
    stance.HindPaw(side).shift.y = 0.14f * std::max(0.0f, -side * sway);
  }
  return stance;
}

Stance Dangle(float moment) {
  Stance stance;
  stance.shift.y = 0.06f + 0.04f * Swing(moment, 1);
  stance.hips.x = -10;
  stance.head.x = 10;
  stance.ears.z = 42 + 12 * Swing(moment, 3);
  stance.tail.z = 14 * Swing(moment, 2);
  stance.mouth = 1;
  for (const float side : kSides) {
    // `side` sets left against right, and the opposite signs below set fore against hind.
    const float paddle = 0.14f * side * Swing(moment, 2);
    stance.Forepaw(side) = {{0.06f * side, 0.14f, 0.2f + paddle}, 25, 1};
    stance.HindPaw(side) = {{0.06f * side, 0.12f, -0.12f - paddle}, 45, 1};
  }
  return stance;
}

Stance Land(float moment) {
  Stance stance;
  // The square root moves the deepest point from 0.5 to 0.25, for a quick drop and a slow
  // recovery. `moment` must not be negative.
  Crouch(stance, Pulse(std::sqrt(moment), 0, 1));
  stance.ears.z = 22 * Swing(moment, 2, 0.5f) * (1 - moment) + 14 * Pulse(moment, 0, 1);
  stance.blink = Hold(moment, 0, 0.5f, 0.1f);
  return stance;
}

Stance Wave(float moment) {
  Stance stance;
  const float seated = Hold(moment, 0, 1, 0.16f);
  // The paw starts to rise at 0.15, when the sitting down is all but done, and is lowered by 0.86,
  // as the animal begins to get up.
  const float raised = Hold(moment, 0.15f, 0.86f, 0.1f);
  SitDown(stance, seated);
  stance.back += Vec3(-6, 0, 8) * raised;
  stance.head += Vec3(4, 0, 10) * raised;
  stance.Forepaw(1).shift += Vec3(0.42f + 0.15f * Swing(moment, 6), 1.25f, 0.42f) * raised;
  stance.Forepaw(1).pitch = -95 * raised;
  stance.ears.z = 8 * raised;
  stance.blink = Hold(moment, 0.42f, 0.68f, 0.03f);
  stance.mouth = seated;
  Wag(stance, seated * Swing(moment, 9));
  return stance;
}

Stance Jump(float moment) {
  Stance stance;
  const float flight = InverseLerp(0.28f, 0.68f, moment);
  // A parabola that peaks at 1 when `moment` is 0.48. It needs `flight` within 0..1, since beyond
  // that it turns negative.
  const float height = 4 * flight * (1 - flight);
  // One crouch to take off and one to land, each overlapping the flight by 0.04.
  Crouch(stance, Pulse(moment, 0, 0.32f) + Pulse(moment, 0.64f, 0.96f));
  stance.shift.y += 1.1f * height;
  // The tilt changes sign at flight 0.65, so the body comes down pitched the other way.
  stance.hips.x = -30 * height * (1.3f - 2 * flight);
  stance.ears.z = 80 * Pulse(moment, 0.36f, 0.82f);
  stance.blink = Hold(moment, 0.36f, 0.66f, 0.05f);
  stance.mouth = Hold(moment, 0.15f, 0.95f, 0.15f);
  for (const float side : kSides) {
    const float airborne = Hold(moment, 0.26f, 0.7f, 0.04f);
    stance.Forepaw(side) = {Vec3(0, 0.25f, 0.36f) * height, -20 * height, airborne};
    stance.HindPaw(side) = {Vec3(0, 0.15f, -0.36f) * height, 70 * height, airborne};
  }
  return stance;
}

Stance Bow(float moment) {
  Stance stance;
  const float low = Hold(moment, 0, 1, 0.2f);
  stance.shift = Vec3(0, -0.03f, -0.1f) * low;
  stance.hips = Vec3(30, 0, 5 * Swing(moment, 7)) * low;
  // Cancels the sway of the hips, so it must follow their assignment.
  stance.back.z = -stance.hips.z;
  stance.neck.x = -20 * low;
  stance.head = Vec3(-18, 0, 9 * Swing(moment, 1.5f)) * low;
  stance.ears.z = 10 * low;
  stance.tail = Vec3(-6, 0, 22 * Swing(moment, 7, 0.15f)) * low;
  stance.mouth = low;
  for (const float side : kSides) stance.Forepaw(side).shift = Vec3(0.08f * side, 0, 0.36f) * low;
  return stance;
}

Stance Shake(float moment) {
  Stance stance;
  const float vigour = Hold(moment, 0, 1, 0.25f);
  Crouch(stance, 0.4f * vigour);
  // The growing lags, from 0 at the head to 0.55 at the tail, send the shake backward along the
  // body.
  stance.head.z = 26 * vigour * Swing(moment, 6);
  stance.back.z = 16 * vigour * Swing(moment, 6, 0.15f);
  stance.hips.z = 9 * vigour * Swing(moment, 6, 0.35f);
  stance.tail.z = 22 * vigour * Swing(moment, 6, 0.55f);
  stance.ears.z = vigour * (50 + 18 * Swing(moment, 12));
  stance.blink = 2 * vigour;
  return stance;
}

Stance Sway(float moment) {
  Stance stance;
  stance.shift = {0.025f * Swing(moment, 1), -0.012f + 0.005f * Swing(moment, 2), 0};
  stance.head = {2 * Swing(moment, 2), 5 * Swing(moment, 1, 0.1f), 3 * Swing(moment, 1)};
  stance.ears.y = 13 * Swing(moment, 3);
  stance.trunk = {-3 + 4 * Swing(moment, 2, 0.2f), 0, 6 * Swing(moment, 1, 0.25f)};
  stance.tail.z = 12 * Swing(moment, 3);
  stance.blink = Hold(moment, 0.55f, 0.61f, 0.02f);
  stance.mouth = 0.3f;
  return stance;
}

Stance Amble(float moment) {
  Stance stance = Sway(moment);
  stance.shift.y -= 0.025f;
  // Replaces Sway's slower or faster beats with ones that fit the steps; the sway of body, head
  // and trunk stays.
  stance.ears.y = 10 * Swing(moment, 2);
  stance.tail.z = 12 * Swing(moment, 1);
  stance.blink = 0;
  for (const float side : kSides) {
    // With sides of -1 and 1, the four paws run a quarter of a cycle apart. Each is in the air for
    // 0.3 of it, so two at most are up at once.
    stance.HindPaw(side) = Step(moment + 0.25f * side, 0.7f, 0.17f, 0.1f);
    stance.Forepaw(side) = Step(moment + 0.25f * side - 0.25f, 0.7f, 0.17f, 0.12f);
  }
  return stance;
}

Stance Trumpet(float moment) {
  Stance stance;
  const float raised = Hold(moment, 0, 1, 0.25f);
  RearUp(stance, 0.35f * Hold(moment, 0.12f, 0.88f, 0.22f));
  // Subtracts from what RearUp gave: at the peak 9.8 - 16 leaves the head at -6.2.
  stance.head.x -= 16 * raised;
  stance.trunk.x = raised * (-30 + 2 * Swing(moment, 8));
  stance.ears.y = raised * (-12 + 9 * Swing(moment, 5));
  stance.tail = Vec3(20, 0, 14 * Swing(moment, 6)) * raised;
  stance.blink = Hold(moment, 0.3f, 0.7f, 0.04f);
  stance.mouth = raised;
  return stance;
}

}  // namespace quorva::samples
