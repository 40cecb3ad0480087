/*
 * Builds the sticker art in memory and returns it as files keyed by bundle path, and separately
 * writes list pictures to disk. The models come straight from their GLB builders, while the speech
 * bubbles come from a table of lives that nested loops turn into pictures. The two functions share
 * no data, only sticker names that each spells out by hand.
 */
#include "samples/generator/sticker_art.h"

#include <fmt/format.h>

#include "platform/storage/files.h"
#include "samples/models/stickers.h"

namespace quorva::samples {
namespace {

struct PreviousLife {
  const char* name;
  unsigned rim;
  // The first index picks the bubble and the second its line, so english[1][0] of "king" is "Long
  // live".
  std::u32string english[2][2];
  std::u32string korean[2][2];
};

const PreviousLife kLives[] = {
    {"king",
     0xe0a800,
     {{U"In a past life", U"you were a king"}, {U"Long live", U"the king!"}},
     {{U"전생에 당신은", U"왕이었어요"}, {U"만세!", U"임금님 만세!"}}},
    {"chef",
     0xf57c00,
     {{U"In a past life", U"you were a chef"}, {U"Your soup was", U"the best in town"}},
     {{U"전생에 당신은", U"요리사였어요"}, {U"당신의 수프는", U"최고였어요"}}},
    {"pirate",
     0x37474f,
     {{U"In a past life", U"you were a pirate"}, {U"Yo ho ho!", U"Hoist the sails!"}},
     {{U"전생에 당신은", U"해적이었어요"}, {U"요호호!", U"돛을 올려라!"}}},
    {"wizard",
     0x6a1b9a,
     {{U"In a past life", U"you were a wizard"}, {U"Your spells", U"lit up the sky"}},
     {{U"전생에 당신은", U"마법사였어요"}, {U"당신의 마법이", U"하늘을 밝혔어요"}}},
};

}  // namespace

Bundle::Files StickerArt() {
  Bundle::Files files = {
      {"art/bunny_ears.glb", BunnyEarsGlb()}, {"art/curly_moustache.glb", CurlyMoustacheGlb()},
      {"art/beard.glb", BeardGlb()},          {"art/heart_bow_tie.glb", HeartBowTieGlb()},
      {"art/crown.glb", CrownGlb()},          {"art/chef_hat.glb", ChefHatGlb()},
      {"art/pirate_hat.glb", PirateHatGlb()}, {"art/wizard_hat.glb", WizardHatGlb()},
  };
  // A life gives two bubbles in two languages: "king" yields king_en_0, king_en_1, king_kr_0 and
  // king_kr_1. Its name forms the path, so it must be unique in the table.
  for (const PreviousLife& life : kLives) {
    for (int i = 0; i < 2; ++i) {
      files.emplace(fmt::format("art/pvl/{}_en_{}.png", life.name, i),
                    SpeechBubblePng(life.english[i][0], life.english[i][1], life.rim));
      files.emplace(fmt::format("art/pvl/{}_kr_{}.png", life.name, i),
                    SpeechBubblePng(life.korean[i][0], life.korean[i][1], life.rim));
    }
  }
  return files;
}

void WriteStickerThumbnails(const std::filesystem::path& products) {
  const std::pair<const char*, Bytes> thumbnails[] = {
      {"bunny_ears", StickerThumbnailPng(U"Ears", 0xf06292)},
      {"curly_moustache", StickerThumbnailPng(U"Tache", 0x5d4037)},
      {"beard", StickerThumbnailPng(U"Beard", 0x8d6e63)},
      {"heart_bow_tie", StickerThumbnailPng(U"Bow", 0xe0245e)},
  };
  // The id becomes the file name, as in thumbnails/beard.png under `products`.
  for (const auto& [id, png] : thumbnails) WriteFile(products / "thumbnails" / fmt::format("{}.png", id), png);
}

}  // namespace quorva::samples
