#pragma once

#include <string>

// Calls from the host into the scene. One names an active scene object and a described method, which runs on every
// component of that object that has it. A method without a parameter ignores the argument.

namespace quorva {

/// Makes the call at once, on the main thread. Throws when nothing receives it; a failure of the method is only logged.
void CallFromHost(const std::string& object, const std::string& method, const std::string& argument);

/// From any thread: makes the call at the start of the next frame, and logs it if nothing receives it.
void PostFromHost(std::string object, std::string method, std::string argument);

}  // namespace quorva
