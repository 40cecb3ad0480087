#include "platform/base/single.h"

#include <vector>

namespace quorva {
namespace {

/// In the order of first making; reset in the reverse, as a later one may hold on to an earlier one.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void ResetSingles() {
  for (auto reset = Resets().rbegin(); reset != Resets().rend(); ++reset) (*reset)();
}

void detail::AddSingleReset(void (*reset)()) { Resets().push_back(reset); }

}  // namespace quorva
