#include "samples/models/motions.h"
#include "samples/models/paint.h"
#include "samples/models/sample_models.h"

namespace quorva::samples {
namespace {

constexpr float kSoftness = 0.08f;

constexpr Motion kMotions[] = {{"Idle", 5, Sway},    {"Walk", 1.3f, Amble},   {"Fall", 1.4f, Dangle},
                               {"Land", 0.8f, Land}, {"Trumpet", 3, Trumpet}, {"Bow", 3.4f, Bow}};

Skeleton ElephantSkeleton() {
  return BuildSkeleton({
      .hips = {0, 0.48f, -0.24f},
      .chest = {0, 0.5f, 0.06f},
      .neck = {0, 0.58f, 0.16f},
      .head = {0, 0.68f, 0.24f},
      .ear = {0.17f, 0.78f, 0.25f},
      .foreleg = {{{0.135f, 0.43f, 0.11f}, {0.14f, 0.25f, 0.1f}, {0.14f, 0.09f, 0.11f}}},
      .hindLeg = {{{0.135f, 0.43f, -0.28f}, {0.145f, 0.25f, -0.28f}, {0.145f, 0.09f, -0.3f}}},
      .tail = {{0, 0.56f, -0.44f}, {0, 0.5f, -0.52f}, {0, 0.41f, -0.55f}, {0, 0.33f, -0.555f}},
      .trunk = {{0, 0.71f, 0.46f},
                {0, 0.63f, 0.55f},
                {0, 0.53f, 0.595f},
                {0, 0.44f, 0.62f},
                {0, 0.385f, 0.68f},
                {0, 0.39f, 0.75f}},
  });
}

Sculpture SculptBody(const Skeleton& skeleton) {
  const int head = skeleton.IndexOf("head");
  Sculpture body;
  body.Add(Egg({0, 0.48f, -0.23f}, {0.225f, 0.225f, 0.24f}), 0, skeleton.IndexOf("hips"));
  body.Add(Egg({0, 0.48f, -0.09f}, {0.24f, 0.24f, 0.25f}), 0.03f, skeleton.IndexOf("spine"));
  body.Add(Egg({0, 0.5f, 0.06f}, {0.215f, 0.22f, 0.21f}), 0.03f, skeleton.IndexOf("chest"));
  body.Add(Egg({0, 0.77f, 0.3f}, {0.215f, 0.22f, 0.21f}), 0.05f, head);
  body.Add(Egg({0, 0.68f, 0.33f}, {0.215f, 0.13f, 0.16f}), 0.04f, head);
  SculptChain(body, skeleton, "trunk", {0.082f, 0.064f, 0.053f, 0.046f, 0.041f, 0.041f});
  SculptChain(body, skeleton, "tail", {0.026f, 0.017f, 0.015f, 0.03f});
  SculptLegs(body, skeleton, {0.105f, 0.088f, 0.084f}, {0.12f, 0.094f, 0.084f}, [](Vec3 ankle) {
    Shape foot = Egg({ankle.x, 0.03f, ankle.z + 0.005f}, {0.1f, 0.09f, 0.105f});
    foot.field = [dome = foot.field](Vec3 point) { return SmoothMax(dome(point), -point.y, 0.03f); };
    return foot;
  });
  return body;
}

Coat ElephantCoat() {
  Sculpture blush;
  for (const float side : kSides) blush.Add(Egg(Sided({0.17f, 0.68f, 0.44f}, side), {0.055f, 0.04f, 0.06f}));
  blush.Add(Egg({0, 0.392f, 0.8f}, Vec3(0.03f)));
  return {Rgb(0x9fb0c9), Rgb(0xf3b3bb), Rgb(0x66728c), blush, Egg({0, 0.32f, -0.56f}, Vec3(0.06f)).field, 0.03f};
}

void AddEars(Model& model, Coat coat) {
  for (const float side : kSides) {
    const Vec3 angles(0, 22 * side, 0);
    const Pose root{model.skeleton.PositionOf(Sided("ear", side)), Euler(angles)};
    const auto at = [&](Vec3 offset) { return root * Sided(offset, side); };
    Sculpture ear;
    ear.Add(Egg(at({0.15f, 0.04f, 0}), {0.18f, 0.17f, 0.036f}, angles));
    ear.Add(Egg(at({0.12f, -0.1f, 0}), {0.115f, 0.135f, 0.033f}, angles), 0.02f);
    coat.lightMarkings = Egg(at({0.14f, 0, 0.07f}), {0.15f, 0.185f, 0.068f}, angles).field;
    coat.edge = 0.012f;
    model.Add(coat.ToFinish(), coat.Paint(ear.Cast(0.008f, 560, 1)).BindTo(model.skeleton.IndexOf(Sided("ear", side))));
  }
}

void AddTusksAndNails(Model& model, const Sculpture& body) {
  const Finish ivory{"Ivory", Rgb(0xfff6e3), 0.6f};
  for (const float side : kSides) {
    Sculpture tusk;
    tusk.Add(Limb(Sided({0.085f, 0.635f, 0.45f}, side), 0.026f, Sided({0.105f, 0.6f, 0.51f}, side), 0.021f));
    tusk.Add(Limb(Sided({0.105f, 0.6f, 0.51f}, side), 0.021f, Sided({0.118f, 0.6f, 0.565f}, side), 0.011f));
    model.Add(ivory, tusk.Cast(0.006f, 90, 1).BindTo(model.skeleton.IndexOf("head")));

    for (const std::string& paw : {Sided("forepaw", side), Sided("hindPaw", side)}) {
      const Vec3 center = model.skeleton.PositionOf(paw) * Vec3(1, 0, 1) + kUp * 0.032f;
      for (const float heading : {-32.0f, 0.0f, 32.0f}) {
        const Vec3 outward = Euler(0, heading, 0) * kForward;
        Surface nail = Globe(body.Probe({center + outward * 0.13f, -outward}), {0.022f, 0.022f, 0.008f}, 8);
        body.Skin(nail, kSoftness);
        model.Add(ivory, nail);
      }
    }
  }
}

void AddMouth(Model& model, const Sculpture& body) {
  const Pose lips = body.Probe({{0, 0.5f, 0.5f}, {0, 1, -0.75f}});
  const auto open = [&](Vec3 point) { return lips * (lips.Inverse() * point * Vec3(1.1f, 3.5f, 1.3f)); };
  Surface mouth = Globe(lips, {0.055f, 0.01f, 0.012f}, 12);
  model.Add({"Mouth", Rgb(0xb8505e)}, mouth.BindTo(model.skeleton.IndexOf("head")).AddShape(kMouthShape, open));
}

}  // namespace

Bytes ElephantGlb() {
  Model model{.meshName = "Body", .skeleton = ElephantSkeleton(), .blendShapes = {kBlinkShape, kMouthShape}};
  const Sculpture body = SculptBody(model.skeleton);
  const Coat coat = ElephantCoat();
  model.Add(coat.ToFinish(), coat.Paint(body.Cast(0.012f, 3200, kSoftness)));
  AddEars(model, coat);
  AddEyes(model, body, {0.112f, 0.785f}, 0.036f);
  AddTusksAndNails(model, body);
  AddMouth(model, body);
  for (const Motion& motion : kMotions) model.clips.push_back(Bake(model.skeleton, motion));
  return WriteGlb(model);
}

}  // namespace quorva::samples
