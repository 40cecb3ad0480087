#pragma once

namespace quorva::face {

/// The face content's components and records.
void RegisterContentTypes();

}  // namespace quorva::face
