#pragma once

namespace quorva::content::face {

/// Makes the face stickers' components and records known by name.
void RegisterStickerTypes();

}  // namespace quorva::content::face
