#pragma once

#include "platform/base/bytes.h"

/// The pictures of the palace map's sample package, as PNG files.
namespace quorva::samples {

/// 2:1, a painted view of a hall; `variant` changes the sky.
Bytes PalaceBannerPng(int variant);
/// 16:9, with a play mark.
Bytes PalaceVideoThumbnailPng(int variant);
Bytes PalacePhotoPng(int zone, int shot);
/// A magpie on a branch.
Bytes MagpiePng();
/// A pictogram on a round plate: 0 toilets, 1 information, 2 café, 3 lockers, 4 first aid.
Bytes PictogramPng(int kind);
/// A map pin's icon, on nothing.
Bytes PinPng(unsigned fill, unsigned rim);
/// A tab's background, 5:2.
Bytes TabPng(unsigned fill, bool selected);

}  // namespace quorva::samples
