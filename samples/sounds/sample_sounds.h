#pragma once

#include "platform/media/sound.h"

/// The sounds of the sample packages, synthesised. Each is timed to the clip that it goes with.
namespace quorva::samples {

Sound BarkSound();     ///< Two barks of a puppy.
Sound ShakeSound();    ///< Flapping ears.
Sound BoingSound();    ///< A jump.
Sound TuneSound();     ///< One bar, as long as a loop of the puppy's dance.
Sound TrumpetSound();  ///< An elephant's call.
Sound SparkleSound();  ///< A soft, rising chime.
Sound PopSound();      ///< A bubble that bursts.
/// Two seconds that loop: a low drum on each half second, under a light tune. Each drum, at full volume, fills the
/// spectrum's bins about 94 Hz.
Sound BeatLoopSound();
Sound MeowSound();    ///< One meow of a cat, 0.7 s.
Sound PurrSound();    ///< A cat's purr, 1.8 s.
Sound WhooshSound();  ///< Air rushing past, rising, 0.8 s.

// The mountain trail's.
Sound TapSound();      ///< A short wooden knock, for the host's buttons.
Sound StampSound();    ///< A bright two-note chime, for a stamp earned.
Sound MapTuneSound();  ///< Eight seconds of a calm pentatonic melody over a drone, which loops.

Sound CatchSound();    ///< A rising three-note chime, for a disc caught.
Sound MissSound();     ///< Two falling, buzzing notes, for a disc missed.
Sound FanfareSound();  ///< A short major fanfare, 1.6 s, for a practice completed.
Sound DogBarkSound();  ///< Two barks of a big dog.

}  // namespace quorva::samples
