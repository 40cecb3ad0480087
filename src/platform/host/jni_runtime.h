#pragma once

#include <memory>

#include "platform/host/java.h"

struct JavaVM_;

namespace quorva {

/// The back-end for a real virtual machine, which must have the classes of platform/host/java on its class path and
/// outlive every call. Also binds the native methods of those classes.
std::shared_ptr<JavaRuntime> MakeJniRuntime(JavaVM_* machine);

}  // namespace quorva
