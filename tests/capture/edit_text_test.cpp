/*
 * Checks two rules for text stickers: where a long text is broken into two lines, and how choosing
 * the same sticker twice deselects it.
 */
#include <gmock/gmock.h>

#include "capture/ui/edit_text_manager.h"
#include "platform/base/text.h"

namespace quorva::capture {
namespace {

using namespace testing;

TEST(TextSticker, BreaksOnceAfterTheTenthCharacterOfTheTextAsReceived) {
  // Trimming decides only whether the text is longer than ten; the break itself is counted with
  // the spaces. "  abcdefghijk" has eleven characters once trimmed, so it breaks, after two spaces
  // and eight letters.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"abcdefghij", "abcdefghij"},                                    // ten: one line
      {"abcdefghijklmno", "abcdefghij\nklmno"},                        // fifteen
      {"abcdefghijklmnopqrstuvwxy", "abcdefghij\nklmnopqrstuvwxy"},    // twenty-five: still one break
      {"  abcdefghij  ", "  abcdefghij  "},                            // ten once trimmed
      {"  abcdefghijk", "  abcdefgh\nijk"},                            // counted in the untrimmed text
      {"안녕하세요 반가워요 친구들", "안녕하세요 반가워요\n 친구들"},  // characters, never bytes
      {"", ""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(BreakStickerText(text), shown) << text;
}

TEST(TextSticker, IsStickerSelectedTogglesTheRememberedKey) {
  EditTextManager manager;
  int offs = 0;
  const Action off = [&] { ++offs; };
  // The first call remembers "a". The second finds it, runs the action and forgets it, so the
  // third starts over, and "b" then differs from the remembered key and runs nothing.
  EXPECT_FALSE(manager.IsStickerSelected(StickerType::CheerMessage, "a", off));
  EXPECT_TRUE(manager.IsStickerSelected(StickerType::CheerMessage, "a", off)) << "the same key twice";
  EXPECT_EQ(offs, 1);
  EXPECT_FALSE(manager.IsStickerSelected(StickerType::CheerMessage, "a", off)) << "and then it is forgotten";
  EXPECT_FALSE(manager.IsStickerSelected(StickerType::CheerMessage, "b", off));
  EXPECT_EQ(offs, 1);
}

}  // namespace
}  // namespace quorva::capture
