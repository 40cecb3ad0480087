/*
 * Builds two models in code, a dog and a disc, and returns each as GLB bytes. The dog starts as a
 * skeleton; a body sculpted around its bones is cast into a painted surface, and the ears, eyes,
 * nose and harness are then bound to that skeleton or fitted to that body. Its clips are baked
 * last, from functions that turn a moment, 0 to 1 of the clip, into a stance. The leaps must bring
 * the mouth to fixed catch points, so hip height, head bone, rise and catch pitch depend on one
 * another.
 */
#include "samples/models/shepherd.h"

#include <cmath>

#include "samples/models/motions.h"
#include "samples/models/paint.h"
#include "samples/models/quadruped.h"

namespace quorva::samples {
namespace {

constexpr float kSoftness = 0.05f;
constexpr float kHipHeight = 0.5f;
constexpr Vec3 kHeadBone(0, 0.74f, 0.3f);
/// Of the head at a catch: the nose up toward the disc. The mouth, 0.025 m below the head bone and 0.17 m before it,
/// then lies where `ShepherdGlb` says.
constexpr float kCatchPitch = -18;

/// Eases up to 1 after `from`, and down to 0 again by `to`, taking `ramp` each way.
float Hold(float moment, float from, float to, float ramp) {
  // The two ramps are multiplied, so a window shorter than twice `ramp` never reaches 1. With 0.3,
  // 0.52 and 0.05 the result is full from 0.35 to 0.47 and 0 again at 0.52.
  return SmoothStep(0, 1, (moment - from) / ramp) * SmoothStep(0, 1, (to - moment) / ramp);
}

/// A leap that peaks at `peak` of the clip, `height` and `reach` hip heights up and forward, and `side` across.
Stance Leap(float moment, float peak, Vec3 rise, float headPitch) {
  // Half the flight as a fraction of the clip: with a peak at 0.5 the dog takes off at 0.33 and
  // lands at 0.67.
  constexpr float kHalfFlight = 0.17f;
  const float flight = InverseLerp(peak - kHalfFlight, peak + kHalfFlight, moment);
  // A parabola: 0 at take-off and landing, 0.75 a quarter of the way through and 1 at the peak.
  const float arc = 4 * flight * (1 - flight);
  Stance stance;
  // One crouch before take-off and one on landing, each overlapping the flight by 0.02 so that the
  // dip melts into the arc. Both are 0 at the peak, so they don't move the catch point.
  const float before = Hold(moment, peak - kHalfFlight - 0.22f, peak - kHalfFlight + 0.02f, 0.1f);
  const float after = Hold(moment, peak + kHalfFlight - 0.02f, peak + kHalfFlight + 0.25f, 0.1f);
  stance.shift = rise * arc + Vec3(0, -0.22f, 0) * (before + after);
  // Front up on the way up and down on the way down, level at the top.
  stance.hips.x = -28 * std::sin(2 * kPi * flight) * (flight > 0 && flight < 1 ? 1.0f : 0.0f);
  stance.head.x = headPitch * arc;
  stance.ears.z = 60 * arc;
  stance.tail.x = -25 * arc;
  // Opens ahead of the peak and is shut 0.02 after it, as a bite. The 1.2 lies past the clip's
  // end, so the second hold does not let go again. The last term opens the mouth a quarter after
  // landing.
  stance.mouth = Hold(moment, peak - 0.2f, peak + 0.02f, 0.05f) * (1 - Hold(moment, peak, 1.2f, 0.02f)) +
                 0.25f * Hold(moment, peak + 0.25f, 1, 0.1f);
  const float airborne = Hold(moment, peak - kHalfFlight - 0.02f, peak + kHalfFlight + 0.02f, 0.04f);
  for (const float side : kSides) {
    stance.Forepaw(side) = {Vec3(0, 0.3f, 0.3f) * arc, -35 * arc, airborne};
    stance.HindPaw(side) = {Vec3(0, 0.1f, -0.3f) * arc, 60 * arc, airborne};
  }
  return stance;
}

// Lengths and peaks are in seconds. Each peak is half its length, so the three leaps share one
// timing and differ in their rise.
constexpr float kLeapLengths[] = {2.0f, 2.2f, 2.4f};
constexpr float kLeapPeaks[] = {1.0f, 1.1f, 1.2f};
constexpr Vec3 kLeapRises[] = {{0, 0.25f, 0.4f}, {0, 0.55f, 0.5f}, {0, 0.9f, 0.6f}};

Stance LeapLow(float moment) { return Leap(moment, kLeapPeaks[0] / kLeapLengths[0], kLeapRises[0], kCatchPitch); }
Stance LeapMid(float moment) { return Leap(moment, kLeapPeaks[1] / kLeapLengths[1], kLeapRises[1], kCatchPitch); }
Stance LeapHigh(float moment) { return Leap(moment, kLeapPeaks[2] / kLeapLengths[2], kLeapRises[2], kCatchPitch); }

/// Leaps too early and to the wrong side, then looks after the disc and shakes its head.
Stance Miss(float moment) {
  Stance stance = Leap(moment, 0.3f, {0.35f, 0.6f, 0.2f}, -10);
  // Replaces the bite set by `Leap`, so the mouth stays open past the peak at 0.3.
  stance.mouth = Hold(moment, 0.15f, 0.4f, 0.05f);
  const float look = Hold(moment, 0.5f, 1, 0.1f);
  stance.neck.y = 35 * look;
  // `look` begins at 0.5, after the flight has ended at 0.47, and is 0 again at the clip's end. At
  // its full value the head swings between 6 and 34 degrees.
  stance.head += Vec3(8, 20 + 14 * std::sin(2 * kPi * moment * 6), 0) * look;
  stance.tail.x += 20 * look;  // Lowered.
  stance.ears.z -= 30 * look;
  return stance;
}

Skeleton ShepherdSkeleton() {
  return BuildSkeleton({
      .hips = {0, kHipHeight, -0.3f},
      .chest = {0, 0.52f, 0.12f},
      .neck = {0, 0.62f, 0.22f},
      .head = kHeadBone,
      .ear = {0.055f, 0.84f, 0.28f},
      .foreleg = {{{0.085f, 0.47f, 0.16f}, {0.085f, 0.27f, 0.14f}, {0.085f, 0.055f, 0.16f}}},
      .hindLeg = {{{0.085f, 0.47f, -0.34f}, {0.095f, 0.27f, -0.29f}, {0.095f, 0.055f, -0.38f}}},
      .tail = {{0, 0.52f, -0.43f}, {0, 0.45f, -0.53f}, {0, 0.36f, -0.59f}, {0, 0.27f, -0.61f}},
  });
}

// Neighbouring trunk parts overlap, as the hips reach z = -0.15 and the spine starts at -0.28, so
// the body closes without gaps. Skull, muzzle and nose share the head bone and move as one.
Sculpture SculptBody(const Skeleton& skeleton) {
  const int head = skeleton.IndexOf("head");
  Sculpture body;
  body.Add(Egg({0, 0.5f, -0.3f}, {0.105f, 0.115f, 0.15f}), 0, skeleton.IndexOf("hips"));
  body.Add(Egg({0, 0.5f, -0.08f}, {0.11f, 0.12f, 0.2f}), 0.03f, skeleton.IndexOf("spine"));
  body.Add(Egg({0, 0.51f, 0.12f}, {0.125f, 0.15f, 0.14f}), 0.03f, skeleton.IndexOf("chest"));
  body.Add(Limb({0, 0.57f, 0.19f}, 0.085f, {0, 0.72f, 0.28f}, 0.065f), 0.03f, skeleton.IndexOf("neck"));
  body.Add(Egg({0, 0.77f, 0.3f}, {0.075f, 0.068f, 0.085f}), 0.02f, head);
  body.Add(Limb({0, 0.745f, 0.35f}, 0.046f, {0, 0.725f, 0.46f}, 0.027f), 0.025f, head);
  body.Add(Egg({0, 0.735f, 0.47f}, {0.02f, 0.016f, 0.015f}), 0.01f, head);
  SculptLegs(body, skeleton, {0.042f, 0.032f, 0.027f}, {0.058f, 0.038f, 0.027f}, [](Vec3 ankle) {
    return Egg(ankle + Vec3(0, -0.02f, 0.02f), {0.032f, 0.022f, 0.045f});
  });
  SculptChain(body, skeleton, "tail", {0.035f, 0.045f, 0.042f, 0.025f});
  return body;
}

// The two sculptures are not cast into meshes here; they mark regions of colour. The first cream
// egg is 0.32 m high at its middle, which takes in the lower legs.
Coat ShepherdCoat() {
  Sculpture cream;  // The legs, the chest and the cheeks.
  cream.Add(Egg({0, 0.12f, 0}, {0.4f, 0.2f, 0.7f}));
  cream.Add(Egg({0, 0.42f, 0.2f}, {0.09f, 0.1f, 0.08f}), 0.03f);
  cream.Add(Egg({0, 0.7f, 0.36f}, {0.07f, 0.03f, 0.08f}), 0.02f);
  Sculpture saddle;  // The black back and the muzzle.
  saddle.Add(Egg({0, 0.64f, -0.12f}, {0.15f, 0.1f, 0.33f}));
  saddle.Add(Egg({0, 0.74f, 0.47f}, {0.04f, 0.035f, 0.045f}));
  saddle.Add(Egg({0, 0.55f, -0.58f}, {0.06f, 0.08f, 0.08f}), 0.02f);
  return {Rgb(0xb8733a), Rgb(0xe7c48e), Rgb(0x1f1a17), cream, saddle, 0.012f};
}

// Each ear is a mesh of its own, bound whole to its ear bone. Its root lies inside the skull,
// which hides the join. The egg's tilt changes sign with `side` so that both ears lean outward.
void AddEars(Model& model, const Coat& coat) {
  for (const float side : kSides) {
    Sculpture ear;
    ear.Add(Limb(Sided({0.05f, 0.81f, 0.28f}, side), 0.03f, Sided({0.075f, 0.93f, 0.265f}, side), 0.006f));
    ear.Add(Egg(Sided({0.06f, 0.86f, 0.275f}, side), {0.028f, 0.05f, 0.012f}, {0, 0, -12 * side}), 0.01f);
    model.Add(coat.ToFinish(), coat.Paint(ear.Cast(0.004f, 240, 1)).BindTo(model.skeleton.IndexOf(Sided("ear", side))));
  }
}

/// A red harness: a band round the chest behind the forelegs, one across the breast, and a handle on the back.
void AddHarness(Model& model, const Sculpture& body) {
  const Finish strap{"Harness", Rgb(0xc62828), 0.55f};
  const auto band = [&body](Vec3 normal, float offset) {
    Shape shape;
    // `normal` and `offset` are copied because the field is used after `band` has returned; `body`
    // is a reference and must live until the cast.
    shape.field = [&body, normal, offset](Vec3 p) {
      // The shell lies 0.001 to 0.019 m outside the skin; the slab below trims it to a strap 0.056
      // m wide.
      const float shell = std::abs(body(p) - 0.01f) - 0.009f;
      return std::max(shell, std::abs(Dot(p, normal) - offset) - 0.028f);
    };
    shape.bounds = {{0, 0.5f, 0.1f}, {0.4f, 0.45f, 0.45f}};
    return shape;
  };
  Sculpture harness;
  harness.Add(band(Normalized(Vec3(0, 0.25f, 1)), 0.17f));
  harness.Add(band(Normalized(Vec3(0, -0.6f, 1)), -0.15f), 0.01f);
  harness.Add(Ring({{0, 0.69f, 0.02f}, Euler(0, 0, 90)}, 0.05f, 0.014f), 0.01f);
  Surface cast = harness.Cast(0.006f, 1400, 1);
  // The harness parts name no bone, so the strap takes its weights from the body, with the coat's
  // own softness, and bends with the skin beneath it.
  body.Skin(cast, kSoftness);
  model.Add(strap, cast);
}

void AddNose(Model& model) {
  Surface nose = Globe({{0, 0.742f, 0.482f}}, {0.021f, 0.015f, 0.013f}, 12);
  model.Add({"Gloss", Rgb(0x111111), 0.3f}, nose.BindTo(model.skeleton.IndexOf("head")));
}

}  // namespace

Bytes ShepherdGlb() {
  const Motion motions[] = {
      {"Intro", 1.2f, Land},
      {"Idle", 4, Idle},
      {"Outro", 3.2f, Wave},
      {"Success_First", kLeapLengths[0], LeapLow},
      {"Success_Second", kLeapLengths[1], LeapMid},
      {"Success_Third", kLeapLengths[2], LeapHigh},
      {"Fail", 2.4f, Miss},
      {"Scratch", 1.6f, Shake},
      {"Sniff", 2.6f, Bow},
  };
  // The skeleton must be in place first, since the parts below look up their bones in it.
  Model model{.meshName = "Body", .skeleton = ShepherdSkeleton(), .blendShapes = {kBlinkShape, kMouthShape}};
  const Sculpture body = SculptBody(model.skeleton);
  const Coat coat = ShepherdCoat();
  model.Add(coat.ToFinish(), coat.Paint(body.Cast(0.008f, 4200, kSoftness)));
  AddEars(model, coat);
  AddEyes(model, body, {0.035f, 0.79f}, 0.014f);
  AddNose(model);
  AddHarness(model, body);
  for (const Motion& motion : motions) model.clips.push_back(Bake(model.skeleton, motion));
  return WriteGlb(model);
}

Bytes DiscGlb() {
  Model model{.meshName = "Body"};
  model.Add({"Disc", Rgb(0xffa000), 0.4f}, Globe({}, {0.12f, 0.12f, 0.014f}, 24));
  // The spots are sunk into the disc: they stand about 0.007 m out on the -z side and stay hidden
  // on the +z side.
  model.Add({"Stripe", Rgb(0xfff8e1), 0.4f}, Globe({{0.07f, 0, -0.01f}}, {0.03f, 0.03f, 0.008f}, 10));
  model.Add({"Stripe", Rgb(0xfff8e1), 0.4f}, Globe({{-0.07f, 0, -0.01f}}, {0.03f, 0.03f, 0.008f}, 10));
  return WriteGlb(model);
}

}  // namespace quorva::samples
