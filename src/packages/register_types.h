#pragma once

namespace quorva::packages {

/// Registers the library's components, its authored assets and the classes of package objects.
void RegisterTypes();

}  // namespace quorva::packages
