#include "samples/generator/sample_art.h"

#include "platform/reflect/type_builder.h"
#include "samples/generator/mask_mapping.h"
#include "samples/models/face_masks.h"
#include "samples/models/masks.h"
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
  const Bytes fox = MaskGlb({.fur = Rgb(0xee7a26), .cheeks = Rgb(0xfffaf2)}, true);
  const Bytes plain = MaskGlb({.fur = Rgb(0x6fb7e8), .cheeks = Rgb(0xeaf6ff)}, false);
  return {
      {"art/fox_mask.glb", fox},
      {"art/fox_mapping.json", MaskMapping(fox)},
      {"art/fox_ears.glb", FoxEarsGlb(Rgb(0xe8782a))},
      {"art/fox_whiskers.glb", WhiskersGlb()},
      {"art/plain_mask.glb", plain},
      {"art/plain_mapping.json", MaskMapping(plain)},
      {"art/blush.png", BlushPng()},
      {"art/bubble.png", BubblePng()},
      {"art/paw_frame.png", PawFramePng()},
      {"art/sparkle.wav", EncodeWav(SparkleSound())},
      {"art/pop.wav", EncodeWav(PopSound())},
      {"art/beat_loop.wav", EncodeWav(BeatLoopSound())},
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
