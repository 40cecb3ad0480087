#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/math/color.h"

/// The art of the sample packages, as the bytes of its files. Models stand on the origin and face +z.
///
/// An animal's root has two children: "Body", with the skinned mesh and its blend shapes "Blink" and "MouthOpen", and
/// the bone "hips" (`BuildSkeleton` lists the others). To turn the head toward something, let a solver chain
/// "hips/spine/chest/neck/head" and its child "gaze" reach for a point a metre or two that way. Clips stay on the spot.
namespace quorva::samples {

/// A puppy, 0.45 m tall. Loops: "Idle", "Sit", "Walk", "Dance", "Fall". Played once: "Land", "Wave", "Jump", "Bow",
/// "Shake".
Bytes PuppyGlb();

/// A young elephant, 1 m tall. Loops: "Idle", "Walk", "Fall". Played once: "Land", "Trumpet", "Bow".
Bytes ElephantGlb();

/// An orange tabby cat, 0.5 m tall. Its clips follow one another in the giant's video: "Arrival", then "Idle", which
/// loops, then the tap motions "Meow", "Lick", "Wash", "Pounce" and "Roll". Each begins and ends standing.
Bytes CatGlb();
/// The clips' names and lengths in seconds, in that order.
std::vector<std::pair<std::string, float>> CatMotions();

struct CostumeFiles {
  Bytes glb;
  std::vector<std::string> boneNames;  ///< In the order of the skin.
  std::vector<int> bodyMask;           ///< For each triangle of the body: 1 covered, 2 at the hem, 0 bare.
};

/// A red sweater for the puppy, skinned to a copy of its skeleton. Its mesh is on the object "Sweater".
CostumeFiles PuppySweater();

/// The sweater's texture in other colours.
Bytes SweaterPng(Color wool, Color trim);

/// A beach ball with a radius of 0.06 m, about its centre. Its mesh is on the object "Ball".
Bytes BallGlb();

/// A walled palace 1.2 m across, standing on the origin with its gate toward +z: a gatehouse, a throne hall on a
/// two-step terrace, a smaller hall behind it, a pavilion in a square pond, paths and pines. Its mesh is "Palace".
Bytes PalaceGlb();

/// A stone guardian figure, 0.14 m tall. Its mesh is "Guardian".
Bytes GuardianGlb();

/// A round plate of radius 0.5 in the xy plane, facing -z, for pictograms. Its mesh is "Plate".
Bytes PlateGlb();

/// Black, fading from the middle to nothing at the rim.
Bytes ShadowPng();

/// White on nothing, for particles to tint.
Bytes HeartPng();
Bytes StarPng();

}  // namespace quorva::samples
