/*
 * Checks the text helpers at their edges: enum names, number parsing, splitting and replacing, and
 * UTF-8 both ways.
 */
#include "platform/base/text.h"

#include <gmock/gmock.h>

#include "platform/base/enum.h"

namespace quorva {
namespace {

// Zero is 0 and Eleven is 11, which leaves 1 to 9 without a name; 5 therefore gives an empty one.
QUORVA_ENUM(Gappy, None = -1, Zero, Ten = 10, Eleven, );

TEST(Enum, KnowsNamesAcrossGaps) {
  EXPECT_EQ(EnumName(Gappy::Zero), "Zero");
  EXPECT_EQ(ParseEnum<Gappy>("Eleven"), Gappy::Eleven);
  EXPECT_EQ(ParseEnum<Gappy>("eleven"), std::nullopt);
  EXPECT_EQ(EnumName(static_cast<Gappy>(5)), "");
  EXPECT_EQ(EnumValues<Gappy>().size(), 4u);
}

TEST(Text, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(ParseNumber<int>(" +42 "), 42);
  EXPECT_EQ(ParseNumber<float>("-1.5e1"), -15.0f);
  // The last of these is all digits but too large for an int.
  for (const char* bad : {"", "4x", "+-4", "1.5", "99999999999"}) EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
}

TEST(Text, SplitKeepsEmptyPieces) {
  // Three separators always make four pieces, empty or not.
  EXPECT_THAT(Split("#a##", "#"), testing::ElementsAre("", "a", "", ""));
  EXPECT_EQ(Replace("a<br>b<br>", "<br>", "\n"), "a\nb\n");
}

TEST(Text, Utf8RoundTripsAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("aé한🐶"), U"aé한🐶");
  EXPECT_EQ(EncodeUtf8(U"aé한🐶"), "aé한🐶");
  // In turn an overlong form, a surrogate, a sequence cut short and a byte that is never valid;
  // each gives one replacement character, however many bytes it has.
  EXPECT_EQ(DecodeUtf8("\xC0\x80|\xED\xA0\x80|\xE2\x82|\xFF"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

}  // namespace
}  // namespace quorva
