#pragma once

#include <string>

#include "platform/base/bytes.h"

/// The three animal masks that take turns on the face, each a face paint in the tracked face's own texture space,
/// two ears for points of the forehead (leaning out to the face's left, +x, for the left one) and a nose for its tip;
/// and the speech bubbles shown beside the face.
namespace quorva::samples {

enum class SequenceAnimal { Puppy, Panda, Tiger };

Bytes AnimalFacePng(SequenceAnimal animal);
Bytes AnimalEarGlb(SequenceAnimal animal, bool left);
Bytes AnimalNoseGlb(SequenceAnimal animal);

/// A white speech bubble of 512 x 512 whose tail points down to the right, with the text in the animal's colour.
Bytes SpeechBubblePng(const std::u32string& text, SequenceAnimal animal);

}  // namespace quorva::samples
