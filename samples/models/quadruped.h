#pragma once

#include <array>
#include <functional>
#include <string>

#include "samples/models/model.h"
#include "samples/models/sculpture.h"

/// What four-legged animals share: a skeleton, legs, eyes, and a way to pose them.
namespace quorva::samples {

/// The signs of x on an animal's two sides.
constexpr std::array kSides = {-1.0f, 1.0f};

/// "ear" gives "earL" or "earR".
std::string Sided(std::string_view bone, float side);
inline Vec3 Sided(Vec3 onTheRight, float side) { return onTheRight * Vec3(side, 1, 1); }

/// Where the joints lie when the animal stands facing +z. Pairs are given on the right side.
struct Anatomy {
  Vec3 hips;
  Vec3 chest;
  Vec3 neck;
  Vec3 head;
  Vec3 ear;
  std::array<Vec3, 3> foreleg;  ///< From the top down.
  std::array<Vec3, 3> hindLeg;
  std::vector<Vec3> tail;
  std::vector<Vec3> trunk;
};

/// "hips", "spine", "chest", "neck", "head"; "gaze", straight ahead of the head; "tail1"..., "trunk1"...; and, with
/// "L" or "R" added, "ear", "shoulder", "elbow", "forepaw", "thigh", "knee" and "hindPaw".
Skeleton BuildSkeleton(const Anatomy& anatomy);

/// Adds four legs, each with the radii given for its three joints, and on each the foot that `foot` makes at its ankle.
void SculptLegs(Sculpture& body, const Skeleton& skeleton, Vec3 foreRadii, Vec3 hindRadii,
                const std::function<Shape(Vec3)>& foot);

/// Adds a tapering tube through the bones `name`1, `name`2..., with a radius for each.
void SculptChain(Sculpture& body, const Skeleton& skeleton, std::string_view name, const std::vector<float>& radii);

constexpr const char* kBlinkShape = "Blink";
constexpr const char* kMouthShape = "MouthOpen";

/// Adds two glossy eyes that close under `kBlinkShape`. `right` is where the right one lies as seen from the front.
void AddEyes(Model& model, const Sculpture& body, Vec2 right, float radius);

/// A pose, as its difference from standing. Angles are Euler angles; lengths are in hip heights, so a stance fits
/// animals of any size.
struct Stance {
  struct Paw {
    Vec3 shift;  ///< Over the ground: a paw stays where it is however the body moves.
    float pitch = 0;
    float carried = 0;  ///< 1 makes it move with the body instead.
  };

  Paw& Forepaw(float side) { return paws[side > 0]; }
  Paw& HindPaw(float side) { return paws[2 + (side > 0)]; }

  Vec3 shift;
  Vec3 hips;
  Vec3 back;  ///< Shared between the spine and the chest.
  Vec3 neck;
  Vec3 head;
  Vec3 ears;   ///< Of the right one; the left mirrors it.
  Vec3 tail;   ///< Of each of its bones.
  Vec3 trunk;  ///< Likewise.
  std::array<Paw, 4> paws;
  float blink = 0;  ///< 0 to 1.
  float mouth = 0;
};

/// A movement: the stance for each moment, from 0 to 1.
struct Motion {
  const char* name;
  float seconds;
  Stance (*stanceAt)(float);
};

/// Keys the motion for that skeleton, bending the legs so that the paws reach their places.
ModelClip Bake(const Skeleton& skeleton, const Motion& motion);

}  // namespace quorva::samples
