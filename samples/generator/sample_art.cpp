/*
 * Gathers the samples' models, pictures, sounds and mask data as files in memory, keyed by bundle
 * path. SampleArt builds the common set and adds the palace map's and the trail's files to it, so
 * a caller that merges SampleArt has those already. GiantArt stands apart, because its video needs
 * an assets folder and goes through a temporary file. Paths must be unique: emplace and merge both
 * keep the entry that is there first and drop or leave behind the later one.
 */
#include "samples/generator/sample_art.h"

#include <fmt/format.h>

#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"
#include "platform/storage/guid.h"
#include "samples/generator/mask_mapping.h"
#include "samples/giant/giant_video.h"
#include "samples/models/face_masks.h"
#include "samples/models/masks.h"
#include "samples/models/paint.h"
#include "samples/models/palace_art.h"
#include "samples/models/sample_models.h"
#include "samples/models/trail.h"
#include "samples/sounds/sample_sounds.h"
#include "samples/sounds/speech.h"

namespace quorva::samples {
namespace {

// Writes the codes as JSON under the key of the object that they belong to, although the file that
// holds them is named .txt.
Bytes MaskFile(const char* objectKey, const std::vector<int>& codes) {
  const std::string text = Json::Object({{"ObjectKey", objectKey}, {"Triangles", ToJson(codes)}}).Dump();
  return {text.begin(), text.end()};
}

}  // namespace

/// The palace map's pictures.
void AddPalaceArt(Bundle::Files& files) {
  files.emplace("art/palace.glb", PalaceGlb());
  files.emplace("art/guardian.glb", GuardianGlb());
  files.emplace("art/plate.glb", PlateGlb());
  // The number in each name is also the argument that picks the picture, so the loop's limit sets
  // both how many files there are and which pictures are asked for.
  for (int i = 0; i < 4; ++i) files.emplace(fmt::format("art/palace_banner{}.png", i), PalaceBannerPng(i));
  for (int i = 0; i < 2; ++i) files.emplace(fmt::format("art/palace_video{}.png", i), PalaceVideoThumbnailPng(i));
  for (int zone = 0; zone < 2; ++zone) {
    for (int shot = 0; shot < 3; ++shot) {
      // Zone first, then shot: the six files run from palace_photo0_0.png to palace_photo1_2.png.
      files.emplace(fmt::format("art/palace_photo{}_{}.png", zone, shot), PalacePhotoPng(zone, shot));
    }
  }
  files.emplace("art/magpie.png", MagpiePng());
  for (int i = 0; i < 5; ++i) files.emplace(fmt::format("art/pictogram{}.png", i), PictogramPng(i));
  // The pins differ in their first colour alone; the second is white for each of them.
  files.emplace("art/pin_default.png", PinPng(0xd8433c, 0xffffff));
  files.emplace("art/pin_select.png", PinPng(0xffb703, 0xffffff));
  files.emplace("art/pin_unselect.png", PinPng(0x9aa0a6, 0xffffff));
  files.emplace("art/pin_photo.png", PinPng(0x7d5ba6, 0xffffff));
  files.emplace("art/person.png", PinPng(0x2f6fc4, 0xffffff));
}

Bundle::Files SampleArt() {
  // One call gives both the sweater's model and its body mask, so the two files below belong to
  // the same sweater.
  const CostumeFiles sweater = PuppySweater();
  // Each mask is kept in a variable because its bytes are used twice: as the model file and as the
  // input of MaskMapping. The mapping is thus made from the very model that is shipped beside it,
  // and a change to the mask's shapes reaches both.
  const Bytes fox = MaskGlb({.fur = Rgb(0xee7a26), .cheeks = Rgb(0xfffaf2)}, true);
  const Bytes plain = MaskGlb({.fur = Rgb(0x6fb7e8), .cheeks = Rgb(0xeaf6ff)}, false);
  Bundle::Files files = {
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
  // Runs after the list above, so a palace path that is already in the list would keep the list's
  // file.
  AddPalaceArt(files);
  files.merge(TrailArt());
  return files;
}

Bundle::Files GiantArt(const std::filesystem::path& assets) {
  // The video is written to a path, not to memory. A fresh GUID in the name keeps two runs at the
  // same time from writing to one file.
  const std::filesystem::path video = std::filesystem::temp_directory_path() / (NewGuid() + ".mp4");
  GiantCatVideo::Write(video, assets);
  Bytes bytes = ReadFile(video);
  // The bytes are in memory by now, so the temporary file can go. If writing or reading throws,
  // this line is not reached and the file stays.
  std::filesystem::remove(video);
  return {{"giant_cat/cat_motions.mp4", std::move(bytes)}};
}

Bundle::Files TrailArt() {
  // A place of the trail map: `type` becomes part of the file names, and the two texts are drawn
  // on its labels.
  struct Place {
    const char* type;
    std::u32string korean;
    std::u32string english;
  };
  const std::vector<Place> places = {{"gate", U"창의문", U"Changuimun Gate"},
                                     {"pavilion", U"백악정", U"Baegak Pavilion"},
                                     {"pine", U"소나무 쉼터", U"Pine Rest"},
                                     {"summit", U"백악산 정상", U"Baegaksan Summit"}};
  // Each badge has an on and an off picture that share a colour and differ in the flag alone; the
  // tutorial cards likewise keep one colour for a step in both languages.
  Bundle::Files files = {
      {"art/trail/mountain.glb", TrailMountainGlb()},
      {"art/trail/marker.glb", TrailMarkerGlb()},
      {"art/trail/leader_line.png", LeaderLinePng()},
      {"art/trail/badge_gate_on.png", StampPng(Rgb(0xe0392b), true)},
      {"art/trail/badge_summit_on.png", StampPng(Rgb(0x2f6fc4), true)},
      {"art/trail/badge_gate_off.png", StampPng(Rgb(0xe0392b), false)},
      {"art/trail/badge_summit_off.png", StampPng(Rgb(0x2f6fc4), false)},
      {"art/trail/tuto_kr_1.png", TutorialPng(U"1. 지도에서 장소 고르기", Rgb(0x2f8f5b))},
      {"art/trail/tuto_kr_2.png", TutorialPng(U"2. 안내판 비추기", Rgb(0x2f6fc4))},
      {"art/trail/tuto_1.png", TutorialPng(U"1. Pick a place", Rgb(0x2f8f5b))},
      {"art/trail/tuto_2.png", TutorialPng(U"2. Point at the sign", Rgb(0x2f6fc4))},
      {"art/trail/trail_sign.png", TrailSignPng()},
      {"art/trail/tap.wav", EncodeWav(TapSound())},
      {"art/trail/stamp.wav", EncodeWav(StampSound())},
      {"art/trail/map_tune.wav", EncodeWav(MapTuneSound())},
      {"art/trail/tiger_cub.glb", TigerCubGlb()},
  };
  // What the guide says at each spot of the narration point, spoken at build time.
  const std::vector<std::pair<const char*, const char*>> narrations = {
      {"gate", "창의문은 한양도성의 네 소문 가운데 하나로, 북서쪽을 지키던 문입니다. 옛 모습이 잘 남아 있어요."},
      {"wall", "능선을 따라 이어진 성곽은 한양도성입니다. 태조 때 처음 쌓았고, 세종 때 돌로 다시 쌓았어요."},
      {"pine", "이 소나무 숲은 오랫동안 사람의 출입이 막혀 있어서, 키 큰 소나무들이 잘 자랐답니다."},
  };
  // The spots are not the same set as the places below: "wall" has a narration but no label, while
  // "pavilion" and "summit" have labels but no narration. The speech is made in Korean only.
  for (const auto& [spot, words] : narrations) {
    files.emplace(fmt::format("art/trail/nar_{}.wav", spot), EncodeWav(Speak(words, "ko")));
  }
  // Two labels for each place: "gate" gives label_gate_kr.png and label_gate_en.png, so four
  // places make eight files.
  for (const Place& place : places) {
    files.emplace(fmt::format("art/trail/label_{}_kr.png", place.type), LabelPng(place.korean));
    files.emplace(fmt::format("art/trail/label_{}_en.png", place.type), LabelPng(place.english));
  }
  return files;
}

}  // namespace quorva::samples
