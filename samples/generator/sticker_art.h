#pragma once

#include <filesystem>

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The models and pictures of the face stickers, the previous lives and the text sticker.
Bundle::Files StickerArt();

/// The list pictures of the sticker packages, which the sample cloud serves beside the products.
void WriteStickerThumbnails(const std::filesystem::path& products);

}  // namespace quorva::samples
