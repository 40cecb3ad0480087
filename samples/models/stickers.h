#pragma once

#include <string>

#include "platform/base/bytes.h"

/// The art of the face stickers. Each piece is in the space of the face that wears it, which looks along -z with y
/// up and x toward its own left, and stands where the vertex or anchor that carries it lies (see each).
namespace quorva::samples {

/// Two white rabbit ears, pink inside, standing on the top of the forehead.
Bytes BunnyEarsGlb();
/// A dark brown moustache whose ends curl up, for the middle of the upper lip.
Bytes CurlyMoustacheGlb();
/// A full brown beard round the chin, for the point of the chin.
Bytes BeardGlb();
/// A red bow tie whose two wings are hearts, for the roll part of a body anchor, 4.8 cm behind the face's centre.
Bytes HeartBowTieGlb();

/// The previous lives' hats, for the top of the forehead: a gold crown with red jewels, a white chef's hat, a black
/// pirate's hat with a skull and a blue wizard's hat with yellow stars.
Bytes CrownGlb();
Bytes ChefHatGlb();
Bytes PirateHatGlb();
Bytes WizardHatGlb();

/// A square speech bubble for the whole width of the view: a white bubble with a rim of `rim` (0xRRGGBB) a little below
/// its middle, its tail pointing up to the mouth, and the two lines of text in it.
Bytes SpeechBubblePng(const std::u32string& first, const std::u32string& second, unsigned rim);

/// A list picture, 128 x 128: `label` in white on a round tile of `tile`.
Bytes StickerThumbnailPng(const std::u32string& label, unsigned tile);

}  // namespace quorva::samples
