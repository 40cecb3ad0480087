#pragma once

namespace quorva::giant {

/// Makes the giant-animal content and its records known.
void RegisterTypes();

}  // namespace quorva::giant
