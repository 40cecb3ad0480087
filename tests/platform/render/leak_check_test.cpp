#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string_view>

namespace quorva::test {
namespace {

#ifdef QUORVA_SANITIZE
/// The sanitizers' run time finds the leak check's defaults as the loader does for the whole process: in the program
/// first, then in the run time itself, whose own are empty. Found in a shared module only, they would go unread, and
/// the leak check would trust the bounds that it guesses for the GL driver's thread-local blocks.
TEST(LeakCheck, TheProgramHoldsItsDefaultsWhereTheRunTimeFindsThem) {
  using Defaults = const char* (*)();
  const auto defaults = reinterpret_cast<Defaults>(dlsym(RTLD_DEFAULT, "__lsan_default_options"));
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(std::string_view(defaults()), "intercept_tls_get_addr=0");
}
#endif

}  // namespace
}  // namespace quorva::test
