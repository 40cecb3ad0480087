#pragma once

#include "platform/media/sound.h"

/// The sounds of the sample packages, synthesised. Each is timed to the clip that it goes with.
namespace quorva::samples {

Sound BarkSound();     ///< Two barks of a puppy.
Sound ShakeSound();    ///< Flapping ears.
Sound BoingSound();    ///< A jump.
Sound TuneSound();     ///< One bar, as long as a loop of the puppy's dance.
Sound TrumpetSound();  ///< An elephant's call.

}  // namespace quorva::samples
