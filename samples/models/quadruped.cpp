/*
 * Builds a four-legged skeleton from joint positions, adds legs, chains and eyes to a model, and
 * turns motions into keyed clips. `Bake` asks the motion for one stance per key and hands it to a
 * `Poser`, which turns the body first and then bends the legs with two-bone inverse kinematics
 * until the paws reach their goals. Sculpting and posing find a limb's lower bones by adding to
 * the index of its top one, so `BuildSkeleton` has to add those bones in a row. The hips must stay
 * bone 0, which takes the stance's shift and the clip's position channel.
 */
#include "samples/models/quadruped.h"

#include <algorithm>

#include "samples/models/paint.h"

namespace quorva::samples {
namespace {

struct Leg {
  std::array<const char*, 3> bones;
  float side;
  bool fore;

  std::string Bone(int joint) const { return Sided(bones[joint], side); }
};

/// In the order of `Stance::paws`.
constexpr std::array<Leg, 4> kLegs = {{{{"shoulder", "elbow", "forepaw"}, -1, true},
                                       {{"shoulder", "elbow", "forepaw"}, 1, true},
                                       {{"thigh", "knee", "hindPaw"}, -1, false},
                                       {{"thigh", "knee", "hindPaw"}, 1, false}}};

std::string Numbered(std::string_view name, std::size_t index) { return fmt::format("{}{}", name, index + 1); }

void AddChain(Skeleton& skeleton, std::string_view name, std::string_view parent, const std::vector<Vec3>& joints) {
  for (std::size_t i = 0; i < joints.size(); ++i) {
    skeleton.Add(Numbered(name, i), i == 0 ? std::string(parent) : Numbered(name, i - 1), joints[i]);
  }
}

/// Turns a stance into the local pose of every bone.
class Poser final {
 public:
  // Starts from the resting offsets with no rotation. The legs come last, because `Plant` reads
  // the finished world pose of the chest or the hips.
  Poser(const Skeleton& skeleton, const Stance& stance)
      : skeleton_(skeleton), hipHeight_(skeleton.PositionOf("hips").y) {
    for (int bone = 0; bone < std::ssize(skeleton.Bones()); ++bone) locals_.push_back({skeleton.LocalPosition(bone)});
    locals_[0].position += stance.shift * hipHeight_;
    Turn("hips", stance.hips);
    // Half the angle at each of two joints curves the back instead of folding it: 20 degrees
    // become 10 at the spine and 10 more at the chest.
    Turn("spine", stance.back / 2.0f);
    Turn("chest", stance.back / 2.0f);
    Turn("neck", stance.neck);
    Turn("head", stance.head);
    // Mirroring across x = 0 keeps a turn about x and reverses those about y and z: (10, 5, 20) on
    // the right ear is (10, -5, -20) on the left.
    for (const float side : kSides) Turn(Sided("ear", side), stance.ears * Vec3(1, side, side));
    TurnChain("tail", stance.tail);
    TurnChain("trunk", stance.trunk);
    for (std::size_t i = 0; i < kLegs.size(); ++i) Plant(kLegs[i], stance.paws[i]);
  }

  const Pose& Local(int bone) const { return locals_[bone]; }

 private:
  int ParentOf(int bone) const { return skeleton_.Bones()[bone].parent; }
  // Multiplies the local poses up to the root, whose parent index is negative. Nothing is cached,
  // so a change to `locals_` counts at once, as `Aim` and `Plant` need.
  Pose World(int bone) const { return bone < 0 ? Pose() : World(ParentOf(bone)) * locals_[bone]; }
  void Turn(std::string_view bone, Vec3 angles) { locals_[skeleton_.IndexOf(bone)].rotation = Euler(angles); }

  // Stops at the first number the skeleton lacks, so an animal without a trunk needs no special
  // case. Equal local angles add up along the chain into a curl.
  void TurnChain(std::string_view name, Vec3 angles) {
    for (std::size_t i = 0; skeleton_.Find(Numbered(name, i)) >= 0; ++i) Turn(Numbered(name, i), angles);
  }

  /// Turns `bone` so that the next one lies toward `point`.
  void Aim(int bone, Vec3 point) {
    // The parent's pose must be final by now. The offset of bone + 1, which has to be the child,
    // tells which way the unturned bone points.
    const Vec3 inParent = World(ParentOf(bone)).Inverse() * point;
    locals_[bone].rotation = FromToRotation(locals_[bone + 1].position, inParent - locals_[bone].position);
  }

  // Solves one leg as a triangle whose sides are the upper bone, the lower bone and the line from
  // the top joint to the goal.
  void Plant(const Leg& leg, const Stance::Paw& paw) {
    const int top = skeleton_.IndexOf(leg.Bone(0));
    const Pose body = World(ParentOf(top));
    const Vec3 onGround = skeleton_.PositionOf(leg.Bone(2)) + paw.shift * hipHeight_;
    // Bones rest unrotated, so subtracting the parent's resting position gives the paw's offset in
    // the parent's frame, and `body` then carries it along. Values of `carried` between 0 and 1
    // blend the two places.
    const Vec3 goal = Lerp(onGround, body * (onGround - skeleton_.Bones()[ParentOf(top)].position), paw.carried);

    // Elbows point back; knees point ahead and a little outward.
    const Vec3 bend = body.rotation * (leg.fore ? Vec3(0, -0.3f, -1) : Vec3(0.35f * leg.side, 0, 1));
    const Vec3 start = World(top).position;
    const Vec3 direction = Normalized(goal - start);
    const float upper = Length(locals_[top + 1].position);
    const float lower = Length(locals_[top + 2].position);
    // A goal out of reach counts as one at full stretch: `along` then equals `upper`, `aside` is 0
    // and the leg is straight.
    const float span = std::min(Distance(start, goal), upper + lower);
    // The law of cosines gives how far along the line the middle joint lies, and Pythagoras how
    // far beside it. With both bones 0.1 long and a span of 0.16, `along` is 0.08 and `aside`
    // 0.06.
    const float along = (upper * upper - lower * lower + span * span) / (2 * span);
    // The lower bound keeps the root real when rounding, or a goal too near for bones of unequal
    // length, makes the difference negative.
    const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));
    Aim(top, start + direction * along + Normalized(ProjectOnPlane(bend, direction)) * aside);
    // Only after the upper bone has turned, since the middle joint's place depends on it.
    Aim(top + 1, goal);

    // Undoing the lower leg's world rotation frees the paw from the bend of the leg: it stays
    // level on the ground, or tilts with the body when carried, before its own pitch is added.
    const Quat level = Slerp(Quat(), body.rotation, paw.carried);
    locals_[top + 2].rotation = Inverse(World(top + 1).rotation) * level * Euler(paw.pitch, 0, 0);
  }

  const Skeleton& skeleton_;
  float hipHeight_;
  std::vector<Pose> locals_;
};

template <int N>
void AddKey(ModelChannel& channel, float time, Vec<N> value) {
  channel.times.push_back(time);
  for (int i = 0; i < N; ++i) channel.values.push_back(value[i]);
}

}  // namespace

std::string Sided(std::string_view bone, float side) { return std::string(bone) + (side < 0 ? "L" : "R"); }

Skeleton BuildSkeleton(const Anatomy& anatomy) {
  Skeleton skeleton;
  skeleton.Add("hips", "", anatomy.hips);
  skeleton.Add("spine", "hips", (anatomy.hips + anatomy.chest) / 2.0f);
  skeleton.Add("chest", "spine", anatomy.chest);
  skeleton.Add("neck", "chest", anatomy.neck);
  skeleton.Add("head", "neck", anatomy.head);
  // One hip height ahead of the head, so the distance grows with the animal.
  skeleton.Add("gaze", "head", anatomy.head + kForward * anatomy.hips.y);
  for (const float side : kSides) skeleton.Add(Sided("ear", side), "head", Sided(anatomy.ear, side));
  AddChain(skeleton, "trunk", "head", anatomy.trunk);
  AddChain(skeleton, "tail", "hips", anatomy.tail);
  for (const Leg& leg : kLegs) {
    for (int joint = 0; joint < 3; ++joint) {
      const std::string parent = joint > 0 ? leg.Bone(joint - 1) : leg.fore ? "chest" : "hips";
      skeleton.Add(leg.Bone(joint), parent, Sided((leg.fore ? anatomy.foreleg : anatomy.hindLeg)[joint], leg.side));
    }
  }
  return skeleton;
}

void SculptLegs(Sculpture& body, const Skeleton& skeleton, Vec3 foreRadii, Vec3 hindRadii,
                const std::function<Shape(Vec3)>& foot) {
  for (const Leg& leg : kLegs) {
    const int top = skeleton.IndexOf(leg.Bone(0));
    const auto at = [&](int joint) { return skeleton.Bones()[top + joint].position; };
    const Vec3 radii = leg.fore ? foreRadii : hindRadii;
    // Only the upper limb is blended into the body. The shin starts with the same radius at the
    // same joint, so it needs no filling there.
    body.Add(Limb(at(0), radii[0], at(1), radii[1]), radii[1] * 0.6f, top);
    // The shin stops short of the ankle, so that the sole is the foot's alone.
    body.Add(Limb(at(1), radii[1], Lerp(at(1), at(2), 0.8f), radii[2]), 0, top + 1);
    body.Add(foot(at(2)), radii[2] * 0.5f, top + 2);
  }
}

// Needs a bone for each radius. Four radii give three tubes, each bound to the bone at its start;
// only the first is blended into the body.
void SculptChain(Sculpture& body, const Skeleton& skeleton, std::string_view name, const std::vector<float>& radii) {
  const int first = skeleton.IndexOf(Numbered(name, 0));
  const auto at = [&](int joint) { return skeleton.Bones()[first + joint].position; };
  for (int i = 0; i + 1 < std::ssize(radii); ++i) {
    body.Add(Limb(at(i), radii[i], at(i + 1), radii[i + 1]), i == 0 ? radii[0] : 0, first + i);
  }
}

void AddEyes(Model& model, const Sculpture& body, Vec2 right, float radius) {
  const int head = model.skeleton.IndexOf("head");
  for (const float side : kSides) {
    // The ray starts at the front of the sculpture's bounds and runs backward, so the eye sits on
    // the sculpted surface, facing out along its normal.
    const Pose socket = body.Probe({Sided(Vec3(right, body.Extent().Max().z), side), -kForward});
    const auto place = [&](Vec3 offset) { return socket * Pose{offset * radius}; };

    // A closed eye is a thin, smiling arc; its glints sink into the head.
    const auto close = [&](Vec3 point) {
      const Vec3 local = socket.Inverse() * point / radius;
      // In units of the radius, the middle of the lid line lies at 0.2 and its ends, at x = ±1, at
      // -0.3, which makes the arc. Height shrinks to 0.16 of the open eye's.
      return place({local.x, 0.16f * local.y + 0.2f - 0.5f * local.x * local.x, 0.6f * local.z + 0.08f}).position;
    };
    // Every vertex goes to the same point behind the surface, so the glint also shrinks to
    // nothing.
    const auto sink = [&](Vec3) { return place({0, 0, -0.3f}).position; };

    Surface eye = Globe(place({0, 0, -0.05f}), Vec3(1, 1.15f, 0.5f) * radius, 16);
    model.Add({"Gloss", Rgb(0x24160f), 0.3f}, eye.BindTo(head).AddShape(kBlinkShape, close));
    // These offsets are not multiplied by `side`, so the light seems to fall on both eyes from one
    // direction.
    Surface glints = Globe(place({0.28f, 0.42f, 0.36f}), Vec3(0.3f, 0.3f, 0.14f) * radius, 10);
    glints.Append(Globe(place({-0.32f, -0.42f, 0.36f}), Vec3(0.13f, 0.13f, 0.08f) * radius, 6));
    model.Add({.name = "Glint", .unlit = true}, glints.BindTo(head).AddShape(kBlinkShape, sink));
  }
}

ModelClip Bake(const Skeleton& skeleton, const Motion& motion) {
  using enum ModelChannel::Property;
  constexpr float kKeysPerSecond = 30;
  const int bones = std::ssize(skeleton.Bones());

  ModelClip clip{motion.name, motion.seconds};
  // The order of these channels is the index the loop below writes to: rotations by bone, then hip
  // position, blink and mouth. Only the hips get a position, as the other bones keep their
  // offsets.
  for (int bone = 0; bone < bones; ++bone) clip.channels.push_back({skeleton.Path(bone), Rotation});
  clip.channels.push_back({skeleton.Path(0), Position});
  clip.channels.push_back({"", BlendShape, kBlinkShape});
  clip.channels.push_back({"", BlendShape, kMouthShape});

  // Whole steps, with keys at both ends: 2 seconds give 60 steps and 61 keys. A length of 1.01
  // seconds gives 30 slightly longer steps, so the last key still falls on the clip's end.
  const int steps = RoundToInt(motion.seconds * kKeysPerSecond);
  for (int step = 0; step <= steps; ++step) {
    const float moment = InverseLerp(0, steps, step);
    const float time = moment * motion.seconds;
    const Stance stance = motion.stanceAt(moment);
    const Poser poser(skeleton, stance);
    for (int bone = 0; bone < bones; ++bone) AddKey(clip.channels[bone], time, ToXYZW(poser.Local(bone).rotation));
    AddKey(clip.channels[bones], time, poser.Local(0).position);
    // Blend shape weights are keyed in percent, from 0 to 100.
    AddKey(clip.channels[bones + 1], time, Vec<1>(100 * Clamp01(stance.blink)));
    AddKey(clip.channels[bones + 2], time, Vec<1>(100 * Clamp01(stance.mouth)));
  }
  return clip;
}

}  // namespace quorva::samples
