#pragma once

namespace quorva::positioning {

/// The positioning content's components and records.
void RegisterTypes();

}  // namespace quorva::positioning
