#pragma once

#include <string>

#include "platform/host/java.h"

/// The phone's OS version, as its Java side has it. Each throws without a Java host.
namespace quorva::core::AndroidVersion {

inline JavaClass versionInfo() { return JavaClass("android.os.Build$VERSION"); }

inline std::string RELEASE() { return versionInfo().Get<JavaString>("RELEASE").value_or(""); }
inline std::string SDK() { return versionInfo().Get<JavaString>("SDK").value_or(""); }
inline int SDK_INT() { return versionInfo().Get<int>("SDK_INT"); }

}  // namespace quorva::core::AndroidVersion
