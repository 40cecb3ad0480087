#include "platform/ui/fingerprint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva::test {
namespace {

// Each reading is compared with the one before it as it is made; what it finds must be what comparing the two whole
// readings finds, wherever they part, and the reading kept must be the new one whole.
TEST(FingerprintTest, AReadingDiffersExactlyWhereItsBytesDifferFromTheLastOne) {
  struct Reading {
    std::vector<int> numbers;
    std::vector<std::string> texts;
    bool differs;
  };
  const Reading readings[] = {
      {{1, 2, 3}, {"ab"}, true},        // The first.
      {{1, 2, 3}, {"ab"}, false},       // The same.
      {{9, 2, 3}, {"ab"}, true},        // Parts at the start,
      {{9, 2, 3}, {"ab"}, false},       // and the rest of it was kept.
      {{1, 2, 3}, {"ab"}, true},        // Back again.
      {{1, 2, 7}, {"ab"}, true},        // Parts in the middle.
      {{1, 2, 7}, {"ab"}, false},       //
      {{1, 2, 7}, {"ac"}, true},        // A text of the same length.
      {{1, 2, 7}, {"acd"}, true},       // Longer by a letter.
      {{1, 2, 7}, {"a", "cd"}, true},   // The same letters, otherwise divided.
      {{1, 2, 7}, {"a", "cd"}, false},  //
      {{1, 2, 7}, {}, true},            // A beginning of the one before.
      {{1, 2, 7}, {}, false},           //
      {{1, 2, 7, 4}, {}, true},         // The one before is its beginning.
      {{1, 2, 7}, {}, true},            //
      {{}, {}, true},                   // Empty.
      {{}, {}, false},                  //
      {{1, 2, 3}, {"ab"}, true},        //
  };
  Fingerprint print;
  for (int i = 0; i < std::ssize(readings); ++i) {
    const Reading& reading = readings[i];
    print.Begin();
    for (const int number : reading.numbers) print.Add(number);
    for (const std::string& text : reading.texts) print.Add(text);
    EXPECT_EQ(print.End(), reading.differs) << "reading " << i;
  }
}

}  // namespace
}  // namespace quorva::test
