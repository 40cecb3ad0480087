#pragma once

namespace quorva::face {

/// The face stickers' components and records.
void RegisterStickerTypes();

}  // namespace quorva::face
