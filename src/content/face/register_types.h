#pragma once

namespace quorva::face {

/// Makes the face content's components and records known by name.
void RegisterContentTypes();

}  // namespace quorva::face
