/*
 * Computes, for each animal in a fixed table, a face picture, two ears, a nose and its speech
 * bubbles, and returns them by path. The animal's name forms the paths and its kind chooses the
 * model or picture, so a new row in the table is enough to add its files.
 */
#include "samples/generator/sequence_mask_art.h"

#include <fmt/format.h>

#include "samples/models/sequence_masks.h"

namespace quorva::samples {

Bundle::Files SequenceMaskArt() {
  struct Animal {
    const char* name;
    SequenceAnimal kind;
    // The index becomes the file's number: the puppy's second phrase goes to
    // "art/puppy_says_kr1.png".
    std::u32string korean[2];
    std::u32string english[2];
  };
  const Animal animals[] = {
      {"puppy", SequenceAnimal::Puppy, {U"멍멍!", U"왈왈!"}, {U"Woof!", U"Woof woof!"}},
      {"panda", SequenceAnimal::Panda, {U"냠냠!", U"대나무 좋아!"}, {U"Munch!", U"Bamboo, yum!"}},
      {"tiger", SequenceAnimal::Tiger, {U"어흥!", U"크르릉!"}, {U"Roar!", U"Grrr!"}},
  };
  Bundle::Files files;
  for (const Animal& animal : animals) {
    files.emplace(fmt::format("art/{}_face.png", animal.name), AnimalFacePng(animal.kind));
    files.emplace(fmt::format("art/{}_ear_left.glb", animal.name), AnimalEarGlb(animal.kind, true));
    files.emplace(fmt::format("art/{}_ear_right.glb", animal.name), AnimalEarGlb(animal.kind, false));
    files.emplace(fmt::format("art/{}_nose.glb", animal.name), AnimalNoseGlb(animal.kind));
    // Must match the length of both phrase arrays.
    for (int i = 0; i < 2; ++i) {
      files.emplace(fmt::format("art/{}_says_kr{}.png", animal.name, i),
                    SpeechBubblePng(animal.korean[i], animal.kind));
      files.emplace(fmt::format("art/{}_says_en{}.png", animal.name, i),
                    SpeechBubblePng(animal.english[i], animal.kind));
    }
  }
  return files;
}

}  // namespace quorva::samples
