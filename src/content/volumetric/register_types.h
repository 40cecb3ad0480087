#pragma once

namespace quorva::volumetric {

/// The volumetric performer contents' components and records.
void RegisterContentTypes();

}  // namespace quorva::volumetric
