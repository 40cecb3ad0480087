/*
 * Builds the puppy and, from the same skeleton and body, a tiger cub, a deer and a tiger. The body
 * is one sculpture, made once and shared through PuppyBody; each animal casts it into a mesh,
 * paints that with its own Coat and adds ears, eyes, nose, mouth and pads as separate surfaces.
 * The skeleton must be in the Model first, because these parts look up their bones there and the
 * clips are baked from it. Puppy keeps its finished model, while the other animals are built anew
 * on each call.
 */
#include "samples/models/puppy.h"

#include <cmath>

#include "samples/models/motions.h"
#include "samples/models/paint.h"
#include "samples/models/sample_models.h"
#include "samples/models/trail.h"
#include "samples/models/trail_scenes.h"

namespace quorva::samples {
namespace {

// Clip names are independent of the functions behind them: Walk plays Trot and Fall plays Dangle.
constexpr Motion kMotions[] = {{"Idle", 4, Idle},   {"Sit", 4, Sit},       {"Walk", 0.6f, Trot}, {"Dance", 1.4f, Dance},
                               {"Fall", 1, Dangle}, {"Land", 0.6f, Land},  {"Wave", 3.2f, Wave}, {"Jump", 1.3f, Jump},
                               {"Bow", 2.6f, Bow},  {"Shake", 1.6f, Shake}};

Finish Pink() { return {"Pink", Rgb(0xf5798a), 0.5f}; }

// Lists one ear and one leg of each pair, at positive x. The code below finds the bones of either
// side by their Sided names. Sculpted shapes use the same coordinates, so moving a joint here
// means moving the shapes around it.
Skeleton PuppySkeleton() {
  return BuildSkeleton({
      .hips = {0, 0.18f, -0.1f},
      .chest = {0, 0.19f, 0.035f},
      .neck = {0, 0.235f, 0.07f},
      .head = {0, 0.31f, 0.1f},
      .ear = {0.08f, 0.41f, 0.11f},
      .foreleg = {{{0.05f, 0.17f, 0.062f}, {0.052f, 0.098f, 0.058f}, {0.052f, 0.032f, 0.068f}}},
      .hindLeg = {{{0.048f, 0.165f, -0.108f}, {0.056f, 0.095f, -0.106f}, {0.056f, 0.032f, -0.122f}}},
      .tail = {{0, 0.215f, -0.155f}, {0, 0.25f, -0.198f}, {0, 0.293f, -0.214f}, {0, 0.333f, -0.205f}},
  });
}

// The shapes are tied to the one head bone, so the head keeps its form as it turns.
void SculptHead(Sculpture& body, int head) {
  body.Add(Egg({0, 0.355f, 0.118f}, {0.1f, 0.093f, 0.092f}), 0.02f, head);
  body.Add(Egg({0, 0.32f, 0.132f}, {0.103f, 0.058f, 0.075f}), 0.015f, head);
  body.Add(Egg({0, 0.328f, 0.205f}, {0.042f, 0.028f, 0.046f}), 0.022f, head);
  for (const float side : kSides) {
    body.Add(Egg(Sided({0.021f, 0.317f, 0.225f}, side), {0.027f, 0.021f, 0.028f}), 0.005f, head);
  }
}

Sculpture SculptBody() {
  const Skeleton skeleton = PuppySkeleton();
  Sculpture body;
  body.Add(Egg({0, 0.18f, -0.098f}, {0.074f, 0.072f, 0.078f}), 0, skeleton.IndexOf("hips"));
  body.Add(Egg({0, 0.177f, -0.03f}, {0.073f, 0.07f, 0.085f}), 0.015f, skeleton.IndexOf("spine"));
  body.Add(Egg({0, 0.187f, 0.045f}, {0.078f, 0.082f, 0.084f}), 0.015f, skeleton.IndexOf("chest"));
  body.Add(Limb({0, 0.235f, 0.068f}, 0.058f, {0, 0.29f, 0.095f}, 0.056f), 0.02f, skeleton.IndexOf("neck"));
  SculptHead(body, skeleton.IndexOf("head"));
  // The ankles are 0.032 high; 0.01 down to the paw's centre and 0.022 for its radius bring the
  // sole to y = 0.
  SculptLegs(body, skeleton, {0.037f, 0.029f, 0.027f}, {0.046f, 0.033f, 0.026f}, [](Vec3 ankle) {
    return Egg(ankle + Vec3(0, -0.01f, 0.012f), {0.033f, 0.022f, 0.041f});
  });
  SculptChain(body, skeleton, "tail", {0.02f, 0.021f, 0.019f, 0.011f});
  return body;
}

Coat PuppyCoat() {
  Sculpture cream;
  cream.Add(Egg({0, 0.295f, 0.2f}, {0.088f, 0.052f, 0.1f}));
  cream.Add(Egg({0, 0.375f, 0.21f}, {0.02f, 0.085f, 0.085f}), 0.025f);
  cream.Add(Egg({0, 0.21f, 0.135f}, {0.052f, 0.095f, 0.07f}), 0.02f);
  cream.Add(Egg({0, 0.11f, 0}, {0.036f, 0.045f, 0.14f}), 0.02f);
  // A wide, flat shape around the floor, which colours the paws up to a height of about 0.065.
  cream.Add(Egg({0, 0, -0.02f}, {0.4f, 0.066f, 0.5f}));
  // The tip of the tail, around the last joint of the skeleton's tail.
  cream.Add(Egg({0, 0.34f, -0.21f}, Vec3(0.042f)));

  Sculpture brown;
  brown.Add(Egg({0, 0.255f, -0.06f}, {0.085f, 0.062f, 0.07f}));
  // Follows the order of Coat's members: base, light, dark, the two markings, then the edge. Each
  // sculpture serves as the field of its marking.
  return {Rgb(0xe3a057), Rgb(0xfff4e2), Rgb(0x9a5a2e), cream, brown, 0.007f};
}

void AddEars(Model& model, Coat coat) {
  // A distance of -1 everywhere puts the whole ear inside the dark marking. The coat was passed by
  // value, so the caller's stays as it is.
  coat.darkMarkings = [](Vec3) { return -1.0f; };
  for (const float side : kSides) {
    Sculpture ear;
    ear.Add(Egg(Sided({0.088f, 0.412f, 0.112f}, side), {0.033f, 0.016f, 0.028f}, {0, 0, -25 * side}));
    ear.Add(Egg(Sided({0.119f, 0.358f, 0.116f}, side), {0.017f, 0.06f, 0.042f}, {0, -22 * side, 12 * side}), 0.025f);
    // Each ear hangs on its own bone and so can flap independently of the head.
    model.Add(coat.ToFinish(), coat.Paint(ear.Cast(0.004f, 320, 1)).BindTo(model.skeleton.IndexOf(Sided("ear", side))));
  }
}

void AddNoseAndBrows(Model& model, const Coat& coat) {
  const int head = model.skeleton.IndexOf("head");
  Sculpture nose;
  nose.Add(Egg({0, 0.343f, 0.248f}, {0.019f, 0.01f, 0.012f})).Add(Egg({0, 0.335f, 0.251f}, Vec3(0.009f)), 0.008f);
  model.Add({"Gloss"}, nose.Cast(0.003f, 120, 1).BindTo(head));

  for (const float side : kSides) {
    // Looks from in front of the face back toward it to find the skin, so the brow follows the
    // sculpted head instead of a fixed depth.
    const Pose place = PuppyBody().Probe({Sided({0.043f, 0.405f, 0.3f}, side), -kForward});
    Surface brow = Globe(place * Pose{{}, Euler(0, 0, -15 * side)}, {0.011f, 0.0065f, 0.003f}, 10);
    // Points the whole brow at one spot of the coat's palette: u = 0 is the light colour and v = 1
    // means no dark marking.
    for (Vertex& vertex : brow.vertices) vertex.uv = {0, 1};
    model.Add(coat.ToFinish(), brow.BindTo(head));
  }
}

/// The lower jaw swings down, and shows the tongue and the dark of the mouth.
void AddMouth(Model& model, const Coat& coat) {
  const int head = model.skeleton.IndexOf("head");
  // Turns a point by 24 degrees about the hinge at the back of the mouth; the three mouth shapes
  // are built on it.
  const auto open = [](Vec3 point) {
    const Vec3 hinge(0, 0.305f, 0.165f);
    return hinge + Euler(24, 0, 0) * (point - hinge);
  };
  // The tongue slides forward by 0.018 and slightly up before it swings down with the jaw, so it
  // hangs out.
  const auto loll = [&](Vec3 point) { return open(point + Vec3(0, 0.004f, 0.018f)); };
  // The lining stays put at y = 0.308 and follows the jaw fully at 0.298; a point at 0.303 goes
  // half of the way. So it stretches to fill the opening.
  const auto gape = [&](Vec3 point) { return Lerp(point, open(point), InverseLerp(0.308f, 0.298f, point.y)); };

  Surface jaw = coat.Paint(Globe({{0, 0.295f, 0.196f}}, {0.035f, 0.016f, 0.044f}, 16));
  // Painted in the closed position, so the markings stay fixed to the jaw while it opens.
  model.Add(coat.ToFinish(), jaw.BindTo(head).AddShape(kMouthShape, open));
  Surface inside = Globe({{0, 0.305f, 0.195f}}, {0.034f, 0.011f, 0.039f}, 12);
  model.Add({"Mouth", Rgb(0x5c1f22)}, inside.BindTo(head).AddShape(kMouthShape, gape));
  Surface tongue = Globe({{0, 0.304f, 0.21f}, Euler(10, 0, 0)}, {0.017f, 0.005f, 0.024f}, 12);
  model.Add(Pink(), tongue.BindTo(head).AddShape(kMouthShape, loll));
}

/// Seen when a forepaw is raised.
void AddPads(Model& model) {
  const Vec3 pads[] = {{0, 0.003f, 0.012f}, {-0.015f, 0.021f, 0.0055f}, {0, 0.027f, 0.006f}, {0.015f, 0.021f, 0.0055f}};
  for (const float side : kSides) {
    const std::string paw = Sided("forepaw", side);
    for (const Vec3& pad : pads) {  // x, z and radius
      // Looks up from 0.05 below the paw, so each pad lands on the sole. The pad's second number
      // is an offset along z, though it is read as y.
      const Pose place = PuppyBody().Probe({model.skeleton.PositionOf(paw) + Vec3(pad.x, -0.05f, pad.y), kUp});
      Surface cushion = Globe(place, {pad.z, pad.z, 0.002f}, 8);
      // The pads take their weights from the body, with the softness used for its own mesh, so
      // they bend along with the paw.
      PuppyBody().Skin(cushion, kPuppySoftness);
      model.Add(Pink(), cushion);
    }
  }
}

Model BuildPuppy() {
  Model model{.meshName = "Body", .skeleton = PuppySkeleton(), .blendShapes = {kBlinkShape, kMouthShape}};
  const Coat coat = PuppyCoat();
  model.Add(coat.ToFinish(), coat.Paint(PuppyBody().Cast(0.006f, 3200, kPuppySoftness)));
  AddEars(model, coat);
  AddEyes(model, PuppyBody(), {0.047f, 0.367f}, 0.0175f);
  AddNoseAndBrows(model, coat);
  AddMouth(model, coat);
  AddPads(model);
  for (const Motion& motion : kMotions) model.clips.push_back(Bake(model.skeleton, motion));
  return model;
}

}  // namespace

// Sculpted on first use and then kept for the life of the program. The builders above call it
// repeatedly, for casting as well as for placing the brows and pads.
const Sculpture& PuppyBody() {
  static const Sculpture body = SculptBody();
  return body;
}

const Model& Puppy() {
  static const Model model = BuildPuppy();
  return model;
}

Bytes PuppyGlb() { return WriteGlb(Puppy()); }

Bytes TigerCubGlb() {
  // The puppy's movements under the clip names of this model: Intro is the landing, for instance,
  // and Outro the wave.
  constexpr Motion kGuideMotions[] = {
      {"Intro", 1.2f, Land}, {"Idle", 4, Idle}, {"Outro", 3.2f, Wave}, {"Intro_End", 16, Sit}, {"End", 1.3f, Jump}};
  Model model{.meshName = "Body", .skeleton = PuppySkeleton(), .blendShapes = {kBlinkShape, kMouthShape}};
  Coat coat = PuppyCoat();
  coat.base = Rgb(0xe8862c);
  coat.light = Rgb(0xfff6e8);
  coat.dark = Rgb(0x2a1a12);
  // Stripes across the back and flanks: inside where the wave is high, in metres from its edge.
  coat.darkMarkings = [](Vec3 p) {
    // Stripes follow each other along z at 2 * pi / 95, about 0.066. The x term slants them alike
    // on both flanks, and the y term makes them waver.
    const float wave = std::sin(p.z * 95 + std::abs(p.x) * 30 + std::sin(p.y * 40) * 1.2f);
    // Dividing by 95, the wave's rate along z, turns its height into a rough distance. Below y =
    // 0.2 the second term grows, and from about 0.184 down it outweighs the deepest -0.45 / 95, so
    // the stripes end above the belly.
    return (0.55f - wave) / 95 + std::max(0.0f, 0.2f - p.y) * 0.3f;
  };
  model.Add(coat.ToFinish(), coat.Paint(PuppyBody().Cast(0.006f, 3200, kPuppySoftness)));
  AddEars(model, coat);
  AddEyes(model, PuppyBody(), {0.047f, 0.367f}, 0.0175f);
  AddNoseAndBrows(model, coat);
  AddMouth(model, coat);
  AddPads(model);
  for (const Motion& motion : kGuideMotions) model.clips.push_back(Bake(model.skeleton, motion));
  return WriteGlb(model);
}

}  // namespace quorva::samples

namespace quorva::samples {
namespace {

/// The puppy's body, face and eyes in another coat, with these motions.
Model PuppyBuilt(const Coat& coat, std::initializer_list<Motion> motions) {
  Model model{.meshName = "Body", .skeleton = PuppySkeleton(), .blendShapes = {kBlinkShape, kMouthShape}};
  model.Add(coat.ToFinish(), coat.Paint(PuppyBody().Cast(0.006f, 3200, kPuppySoftness)));
  AddEars(model, coat);
  AddEyes(model, PuppyBody(), {0.047f, 0.367f}, 0.0175f);
  AddNoseAndBrows(model, coat);
  AddMouth(model, coat);
  AddPads(model);
  // Comes after the skeleton is set, as each motion is baked into a clip for these particular
  // bones.
  for (const Motion& motion : motions) model.clips.push_back(Bake(model.skeleton, motion));
  return model;
}

}  // namespace

Bytes DeerGlb() {
  Coat coat = PuppyCoat();
  coat.base = Rgb(0xa8683a);
  coat.light = Rgb(0xfaf3e6);
  coat.dark = Rgb(0x4a2c18);
  // White spots in rows along the back: inside each, closer than its radius to a point of a lattice.
  coat.lightMarkings = [](Vec3 p) {
    // Low points count as far outside, which keeps the belly and legs free of spots. This field
    // replaces the puppy's cream markings altogether.
    if (p.y < 0.19f) return 1.0f;
    const float row = std::round(p.z / 0.045f) * 0.045f;
    // The nearest column of spots, at 0.02, 0.06, 0.1 and so on from the spine. For |x| = 0.05 it
    // is 0.06, and with z on a row the result is 0.01 - 0.011 = -0.001, just inside a spot.
    const float column = std::round((std::abs(p.x) - 0.02f) / 0.04f) * 0.04f + 0.02f;
    return Length(Vec2(std::abs(p.x) - column, p.z - row)) - 0.011f;
  };
  // Turns the dark markings off for the body. AddEars sets its own, so the ears still come out in
  // the dark colour.
  coat.darkMarkings = [](Vec3) { return 1.0f; };
  Model model = PuppyBuilt(coat, {{"Intro", 1.2f, Land}, {"Idle", 2, Idle}, {"Acting", 2.6f, Bow}});
  const int head = model.skeleton.IndexOf("head");
  const Finish antler{"Antler", Rgb(0xe8d9b8), 0.8f};
  for (const float side : kSides) {
    const Vec3 base = Sided({0.045f, 0.44f, 0.1f}, side);
    model.Add(antler,
              Globe({base + Vec3(0, 0.06f, 0), Euler(-10, 0, -18 * side)}, {0.009f, 0.07f, 0.009f}, 8).BindTo(head));
    // Two tines branch off each antler at different heights. Like the main stem they are bound to
    // the head, since the skeleton has no bones for them.
    for (const float up : {0.05f, 0.1f}) {
      model.Add(antler,
                Globe({base + Sided({0.02f, up, 0.02f}, side), Euler(-50, 0, -40 * side)}, {0.006f, 0.035f, 0.006f}, 8)
                    .BindTo(head));
    }
  }
  return WriteGlb(model);
}

Bytes TigerGlb() {
  Coat coat = PuppyCoat();
  coat.base = Rgb(0xe07b22);
  coat.light = Rgb(0xfff6e8);
  coat.dark = Rgb(0x1e140e);
  coat.darkMarkings = [](Vec3 p) {
    // A lower rate than the cub's sets the stripes further apart, about 0.079. The divisor in the
    // next line must be the same 80 for the result to remain close to a distance.
    const float wave = std::sin(p.z * 80 + std::abs(p.x) * 25 + std::sin(p.y * 35) * 1.4f);
    return (0.6f - wave) / 80 + std::max(0.0f, 0.2f - p.y) * 0.3f;
  };
  return WriteGlb(PuppyBuilt(coat, {{"Intro", 1.2f, Land}, {"Idle", 2, Idle}, {"End", 14, Sit}}));
}

}  // namespace quorva::samples
