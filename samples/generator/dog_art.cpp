/*
 * Collects the practice's files in memory, keyed by bundle path, with each sound encoded as WAV on
 * the way.
 */
#include "samples/generator/dog_art.h"

#include "platform/media/sound.h"
#include "samples/models/paint.h"
#include "samples/models/shepherd.h"
#include "samples/models/trail.h"
#include "samples/sounds/sample_sounds.h"

namespace quorva::samples {

// The tutorial cards come in pairs: tuto_kr_1 and tuto_1 carry the same step in Korean and
// English, and the step's number sets the colour in both languages.
Bundle::Files DogArt() {
  return {
      {"art/dog/shepherd.glb", ShepherdGlb()},
      {"art/dog/disc.glb", DiscGlb()},
      {"art/dog/catch.wav", EncodeWav(CatchSound())},
      {"art/dog/miss.wav", EncodeWav(MissSound())},
      {"art/dog/fanfare.wav", EncodeWav(FanfareSound())},
      {"art/dog/bark.wav", EncodeWav(DogBarkSound())},
      {"art/dog/tuto_kr_1.png", TutorialPng(U"1. 게이지를 보세요", Rgb(0xc62828))},
      {"art/dog/tuto_kr_2.png", TutorialPng(U"2. 가운데에서 던지기", Rgb(0x2f6fc4))},
      {"art/dog/tuto_1.png", TutorialPng(U"1. Watch the gauge", Rgb(0xc62828))},
      {"art/dog/tuto_2.png", TutorialPng(U"2. Throw in the middle", Rgb(0x2f6fc4))},
  };
}

}  // namespace quorva::samples
