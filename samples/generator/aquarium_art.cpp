/*
 * Collects the aquarium's files in memory, keyed by bundle path; the models and the picture go in
 * as their makers return them, while the sounds first pass through EncodeWav.
 */
#include "samples/generator/aquarium_art.h"

#include "platform/media/sound.h"
#include "samples/models/aquarium.h"
#include "samples/sounds/water_sounds.h"

namespace quorva::samples {

Bundle::Files AquariumArt() {
  return {
      {"art/aquarium/clownfish.glb", ClownfishGlb()},
      {"art/aquarium/goggles.glb", SwimGogglesGlb()},
      {"art/aquarium/water.png", WaterSurfacePng()},
      {"art/aquarium/water_on.wav", EncodeWav(WaterRiseSound())},
      {"art/aquarium/water_off.wav", EncodeWav(WaterFallSound())},
      {"art/aquarium/water_loop.wav", EncodeWav(WaterLoopSound())},
  };
}

}  // namespace quorva::samples
