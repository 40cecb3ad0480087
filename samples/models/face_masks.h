#pragma once

#include "platform/base/bytes.h"

/// The art of the face masks. Each piece is in the space of the face that wears it, which looks along -z with y up
/// and x toward its own left, and stands where the vertex or anchor that carries it lies (see each).
namespace quorva::samples {

/// A cone of red and white stripes with a pompom, for the top of the forehead.
Bytes PartyHatGlb();
/// Round glasses with thin gold rims, for the point between the eyes.
Bytes PartyGlassesGlb();
/// A bow tie of blue with white polka dots, for the body anchor, which lies 4.8 cm behind the face's centre.
Bytes PartyBowTieGlb();
/// A butterfly round the eyes, in the texture space of the tracked face; clear over the eyes themselves.
Bytes ButterflyPng();

/// A cat's ear, grey outside and pink inside, for a point of the forehead. It leans out to the face's left (+x); its
/// mirror image is the right ear.
Bytes CatEarGlb(bool left);
/// A pink nose with three whiskers on each side, for the tip of the nose.
Bytes CatNoseGlb();

/// For the screen: a band of bunting, 1024 x 160, and a small sun, 256 x 256.
Bytes BuntingPng();
Bytes SunPng();

}  // namespace quorva::samples
