#pragma once

#include <string>

namespace quorva {

/// A random GUID as 8-4-4-4-12 lower-case hexadecimal digits. It names files and requests, which must differ from run
/// to run, so it ignores the seed of Random.
std::string NewGuid();

}  // namespace quorva
