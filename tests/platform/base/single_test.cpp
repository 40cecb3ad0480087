/*
 * Follows one shared instance per type from first use through a reset, singly and for all types at
 * once. `Find` looks without making anything, while `Instance` makes what is absent, so `Find` has
 * to be asked first wherever absence is checked.
 */
#include "platform/base/single.h"

#include <gmock/gmock.h>

namespace quorva {
namespace {

struct Counter final {
  int value = 0;
};

struct Settings final {
  bool flag = false;
};

TEST(Single, IsMadeOnFirstUseKeptUntilAResetAndMadeAfreshAfterIt) {
  EXPECT_EQ(Single<Counter>::Find(), nullptr);
  Counter& first = Single<Counter>::Instance();
  first.value = 7;
  EXPECT_EQ(&Single<Counter>::Instance(), &first);
  EXPECT_EQ(Single<Counter>::Find(), &first);

  Single<Counter>::Reset();
  EXPECT_EQ(Single<Counter>::Find(), nullptr);
  // The 7 is gone, so this is a new object and not the old one found again.
  EXPECT_EQ(Single<Counter>::Instance().value, 0);
}

TEST(Single, ResetSinglesStartsEveryKindFromItsDefaults) {
  Single<Counter>::Instance().value = 3;
  Single<Settings>::Instance().flag = true;
  ResetSingles();
  EXPECT_EQ(Single<Counter>::Find(), nullptr);
  EXPECT_EQ(Single<Settings>::Find(), nullptr);
  EXPECT_EQ(Single<Counter>::Instance().value, 0);
  EXPECT_FALSE(Single<Settings>::Instance().flag);
}

}  // namespace
}  // namespace quorva
