#include "samples/generator/sample_art.h"

#include "platform/reflect/type_builder.h"
#include "samples/models/face_masks.h"
#include "samples/models/paint.h"
#include "samples/models/sample_models.h"
#include "samples/sounds/sample_sounds.h"

namespace quorva::samples {
namespace {

Bytes MaskFile(const char* objectKey, const std::vector<int>& codes) {
  const std::string text = Json::Object({{"ObjectKey", objectKey}, {"Triangles", ToJson(codes)}}).Dump();
  return {text.begin(), text.end()};
}

}  // namespace

Bundle::Files SampleArt() {
  const CostumeFiles sweater = PuppySweater();
  return {
      {"art/puppy.glb", PuppyGlb()},
      {"art/elephant.glb", ElephantGlb()},
      {"art/ball.glb", BallGlb()},
      {"art/sweater.glb", sweater.glb},
      {"art/sweater_mask.txt", MaskFile("sweater", sweater.bodyMask)},
      {"art/sweater_red.png", SweaterPng(Rgb(0xd8433c), Rgb(0xfffaf0))},
      {"art/sweater_blue.png", SweaterPng(Rgb(0x2f6fc4), Rgb(0xffe08a))},
      {"art/shadow.png", ShadowPng()},
      {"art/heart.png", HeartPng()},
      {"art/star.png", StarPng()},
      {"art/bark.wav", EncodeWav(BarkSound())},
      {"art/shake.wav", EncodeWav(ShakeSound())},
      {"art/boing.wav", EncodeWav(BoingSound())},
      {"art/tune.wav", EncodeWav(TuneSound())},
      {"art/party_hat.glb", PartyHatGlb()},
      {"art/party_glasses.glb", PartyGlassesGlb()},
      {"art/party_bow_tie.glb", PartyBowTieGlb()},
      {"art/butterfly.png", ButterflyPng()},
      {"art/cat_ear_left.glb", CatEarGlb(true)},
      {"art/cat_ear_right.glb", CatEarGlb(false)},
      {"art/cat_nose.glb", CatNoseGlb()},
      {"art/trumpet.wav", EncodeWav(TrumpetSound())},
  };
}

}  // namespace quorva::samples
