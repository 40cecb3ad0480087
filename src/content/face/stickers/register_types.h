#pragma once

namespace quorva::face {

/// Makes the face stickers' components and records known by name.
void RegisterStickerTypes();

}  // namespace quorva::face
