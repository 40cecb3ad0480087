#pragma once

namespace quorva::content::face {

/// Makes the face content's components and records known by name.
void RegisterContentTypes();

}  // namespace quorva::content::face
