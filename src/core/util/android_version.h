#pragma once

#include <string>

/// The phone's OS version, as its Java side has it. Empty, or 0, where the host is no phone.
namespace quorva::core::AndroidVersion {

std::string RELEASE();
std::string SDK();
int SDK_INT();

}  // namespace quorva::core::AndroidVersion
