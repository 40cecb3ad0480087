#include "samples/models/motions.h"
#include "samples/models/paint.h"
#include "samples/models/sample_models.h"

namespace quorva::samples {
namespace {

float Hump(float moment, float from, float to) {
  const float t = InverseLerp(from, to, moment);
  return t > 0 && t < 1 ? std::sin(kPi * t) : 0;
}

Stance CatIdle(float moment) {
  Stance stance = Idle(moment);
  stance.mouth = 0;
  stance.tail.z = 24 * std::sin(4 * kPi * moment);
  stance.tail.x = -8 + 4 * std::sin(8 * kPi * moment);
  return stance;
}

/// Drops in, then stretches with its forelegs reaching ahead.
Stance Arrival(float moment) {
  constexpr float kLanded = 0.35f;
  if (moment < kLanded) return Land(moment / kLanded);
  Stance stance = Bow(InverseLerp(kLanded, 1, moment));
  stance.mouth = 0.3f * Hump(moment, 0.5f, 0.9f);
  stance.blink = Hump(moment, 0.55f, 0.85f);
  return stance;
}

/// Looks up and meows twice.
Stance Meow(float moment) {
  Stance stance = CatIdle(moment);
  const float up = Hump(moment, 0.05f, 0.95f);
  stance.neck.x -= 12 * up;
  stance.head.x -= 14 * up;
  stance.mouth = Hump(moment, 0.15f, 0.45f) + Hump(moment, 0.5f, 0.85f);
  stance.ears.z = 6 * up;
  return stance;
}

/// Sits, lifts a forepaw to its mouth and licks it.
Stance LickPaw(float moment) {
  Stance stance = Wave(moment);
  const float raised = Hump(moment, 0.1f, 0.9f);
  stance.head += Vec3(22, 0, -6) * raised;
  stance.neck.x += 10 * raised;
  stance.mouth = 0.4f * raised * (0.5f + 0.5f * std::sin(2 * kPi * 10 * moment));
  stance.blink = raised;
  return stance;
}

/// Sits, and rubs its face with a paw, tilting its head.
Stance WashFace(float moment) {
  Stance stance = Sit(moment);
  Stance wave = Wave(moment);
  stance.Forepaw(1) = wave.Forepaw(1);
  const float rub = Hump(moment, 0.12f, 0.88f);
  stance.head.z += 16 * rub * std::sin(2 * kPi * 4 * moment);
  stance.head.x += 12 * rub;
  stance.blink = rub;
  stance.mouth = 0;
  return stance;
}

Stance Pounce(float moment) {
  Stance stance = Jump(moment);
  stance.tail.x += 20 * Hump(moment, 0.2f, 0.8f);
  return stance;
}

/// Lies down on its side, rolls on its back with its paws up, and gets back on its feet.
Stance RollOver(float moment) {
  Stance stance = CatIdle(moment);
  const float down = Hump(moment, 0.08f, 0.92f);
  stance.shift.y -= 0.55f * down;
  stance.hips.z += 150 * down;
  stance.back.z += 20 * down;
  stance.head.z -= 40 * down;
  for (Stance::Paw& paw : stance.paws) paw.carried = std::min(1.0f, 2 * down);
  stance.mouth = 0.4f * down;
  return stance;
}

// Each lasts well beyond the 2 s after which its ment shows.
constexpr Motion kMotions[] = {{"Arrival", 3.2f, Arrival}, {"Idle", 4.0f, CatIdle},  {"Meow", 2.8f, Meow},
                               {"Lick", 3.0f, LickPaw},    {"Wash", 3.2f, WashFace}, {"Pounce", 2.6f, Pounce},
                               {"Roll", 3.0f, RollOver}};

Skeleton CatSkeleton() {
  return BuildSkeleton({
      .hips = {0, 0.24f, -0.13f},
      .chest = {0, 0.25f, 0.05f},
      .neck = {0, 0.3f, 0.1f},
      .head = {0, 0.38f, 0.13f},
      .ear = {0.05f, 0.47f, 0.13f},
      .foreleg = {{{0.045f, 0.23f, 0.08f}, {0.047f, 0.13f, 0.078f}, {0.047f, 0.03f, 0.085f}}},
      .hindLeg = {{{0.046f, 0.22f, -0.15f}, {0.05f, 0.12f, -0.12f}, {0.05f, 0.03f, -0.16f}}},
      .tail = {{0, 0.27f, -0.2f}, {0, 0.3f, -0.26f}, {0, 0.36f, -0.29f}, {0, 0.43f, -0.3f}, {0, 0.49f, -0.28f}},
  });
}

Sculpture SculptCatBody() {
  const Skeleton skeleton = CatSkeleton();
  Sculpture body;
  body.Add(Egg({0, 0.24f, -0.13f}, {0.07f, 0.072f, 0.085f}), 0, skeleton.IndexOf("hips"));
  body.Add(Egg({0, 0.235f, -0.04f}, {0.066f, 0.066f, 0.095f}), 0.02f, skeleton.IndexOf("spine"));
  body.Add(Egg({0, 0.25f, 0.055f}, {0.068f, 0.075f, 0.08f}), 0.02f, skeleton.IndexOf("chest"));
  body.Add(Limb({0, 0.3f, 0.09f}, 0.048f, {0, 0.36f, 0.12f}, 0.045f), 0.02f, skeleton.IndexOf("neck"));
  const int head = skeleton.IndexOf("head");
  body.Add(Egg({0, 0.395f, 0.14f}, {0.072f, 0.066f, 0.066f}), 0.02f, head);
  body.Add(Egg({0, 0.37f, 0.19f}, {0.04f, 0.03f, 0.032f}), 0.02f, head);
  for (const float side : kSides) {
    body.Add(Egg(Sided({0.052f, 0.375f, 0.14f}, side), {0.03f, 0.03f, 0.035f}), 0.02f, head);  // cheeks
  }
  SculptLegs(body, skeleton, {0.03f, 0.024f, 0.022f}, {0.042f, 0.03f, 0.022f}, [](Vec3 ankle) {
    return Egg(ankle + Vec3(0, -0.012f, 0.012f), {0.026f, 0.018f, 0.032f});
  });
  SculptChain(body, skeleton, "tail", {0.02f, 0.019f, 0.018f, 0.017f, 0.014f});
  return body;
}

const Sculpture& CatBody() {
  static const Sculpture body = SculptCatBody();
  return body;
}

/// Orange, with a white muzzle, chest and paws, and darker stripes across the back, the legs and the tail.
Coat CatCoat() {
  Sculpture white;
  white.Add(Egg({0, 0.36f, 0.2f}, {0.045f, 0.028f, 0.04f}), 0.01f);
  white.Add(Egg({0, 0.26f, 0.12f}, {0.045f, 0.07f, 0.05f}), 0.02f);
  white.Add(Egg({0, 0, 0}, {0.5f, 0.05f, 0.5f}));
  const auto stripes = [](Vec3 p) {
    const float band = std::abs(std::sin(p.z * 55 + p.y * 18));
    const float stripe = (0.8f - band) * 0.02f;
    return std::max(stripe, 0.18f - p.y - 0.25f * std::abs(p.x));
  };
  return {Rgb(0xf08a2c), Rgb(0xfff6ea), Rgb(0xb4541a), white, stripes, 0.004f};
}

void AddCatEars(Model& model, Coat coat) {
  coat.darkMarkings = [](Vec3) { return 1.0f; };
  for (const float side : kSides) {
    Sculpture ear;
    ear.Add(Limb(Sided({0.045f, 0.44f, 0.13f}, side), 0.028f, Sided({0.062f, 0.51f, 0.125f}, side), 0.004f));
    model.Add(coat.ToFinish(), coat.Paint(ear.Cast(0.004f, 240, 1)).BindTo(model.skeleton.IndexOf(Sided("ear", side))));
  }
}

void AddCatMouth(Model& model) {
  const int head = model.skeleton.IndexOf("head");
  const auto open = [](Vec3 point) {
    const Vec3 hinge(0, 0.36f, 0.17f);
    return hinge + Euler(26, 0, 0) * (point - hinge);
  };
  Surface jaw = Globe({{0, 0.352f, 0.2f}}, {0.026f, 0.012f, 0.03f}, 14);
  model.Add({"Muzzle", Rgb(0xfff6ea)}, jaw.BindTo(head).AddShape(kMouthShape, open));
  Surface inside = Globe({{0, 0.358f, 0.2f}}, {0.024f, 0.008f, 0.028f}, 10);
  model.Add({"Mouth", Rgb(0x7a2430)}, inside.BindTo(head).AddShape(kMouthShape, [&](Vec3 point) {
    return Lerp(point, open(point), InverseLerp(0.362f, 0.35f, point.y));
  }));
  Sculpture nose;
  nose.Add(Egg({0, 0.383f, 0.222f}, {0.012f, 0.008f, 0.008f}));
  model.Add({"Nose", Rgb(0xe8788a), 0.5f}, nose.Cast(0.003f, 80, 1).BindTo(head));
}

Model BuildCat() {
  Model model{.meshName = "Body", .skeleton = CatSkeleton(), .blendShapes = {kBlinkShape, kMouthShape}};
  const Coat coat = CatCoat();
  model.Add(coat.ToFinish(), coat.Paint(CatBody().Cast(0.006f, 3600, 0.035f)));
  AddCatEars(model, coat);
  AddEyes(model, CatBody(), {0.033f, 0.405f}, 0.016f);
  AddCatMouth(model);
  for (const Motion& motion : kMotions) model.clips.push_back(Bake(model.skeleton, motion));
  return model;
}

}  // namespace

std::vector<std::pair<std::string, float>> CatMotions() {
  std::vector<std::pair<std::string, float>> motions;
  for (const Motion& motion : kMotions) motions.emplace_back(motion.name, motion.seconds);
  return motions;
}

Bytes CatGlb() {
  static const Model model = BuildCat();
  return WriteGlb(model);
}

}  // namespace quorva::samples
