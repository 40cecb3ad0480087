/*
 * Loads the C library and calls `strlen` through both routes, the free functions with a raw handle
 * and the `SharedLibrary` object, then checks the messages when a function or a library is
 * missing.
 */
#include "platform/base/shared_library.h"

#include <gmock/gmock.h>

#include <cstring>

namespace quorva {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SharedLibrary, FindsAFunctionAndNamesWhatIsMissing) {
  void* const c = OpenLibrary("libc.so.6", "C library", Binding::kNow);
  const auto length = FindFunction<decltype(&std::strlen)>(c, "strlen", "C library");
  EXPECT_EQ(length("quorva"), 6u);
  const SharedLibrary table("libc.so.6", "C library");
  // `Find` takes the function's type from the variable it fills. The local name hides the
  // library's own `strlen`, so the call below goes through the pointer found.
  decltype(&std::strlen) strlen = nullptr;
  table.Find(strlen, "strlen");
  EXPECT_EQ(strlen("quorva"), 6u);
  EXPECT_THAT([&] { table.Find(strlen, "no_such_function"); },
              ThrowsMessage<std::exception>(HasSubstr("The C library has no no_such_function")));

  EXPECT_THAT([&] { FindInLibrary(c, "no_such_function", "C library"); },
              ThrowsMessage<std::exception>(HasSubstr("The C library has no no_such_function")));
  // The message joins the caller's label, the file name and the loader's own reason.
  EXPECT_THAT([] { OpenLibrary("libquorva-absent.so.1", "test library"); },
              ThrowsMessage<std::exception>(AllOf(
                  HasSubstr("The test library libquorva-absent.so.1 cannot be loaded: "), HasSubstr("No such file"))));
}

}  // namespace
}  // namespace quorva
