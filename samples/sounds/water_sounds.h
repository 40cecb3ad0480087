#pragma once

#include "platform/media/sound.h"

/// The aquarium's water, synthesised from filtered noise and bubbles.
namespace quorva::samples {

Sound WaterRiseSound();  ///< Water pouring in and swelling, 6 s, as long as the water takes to rise.
Sound WaterFallSound();  ///< Water draining away, 6 s.
Sound WaterLoopSound();  ///< Four seconds of calm water with a few bubbles, which loop.

}  // namespace quorva::samples
