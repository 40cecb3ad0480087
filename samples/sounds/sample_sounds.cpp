/*
 * Builds each sound by adding up voices. A Voice keeps its own phase, filter and noise state and
 * is called once per sample, in order, with its progress through the note; Mix lays it into the
 * buffer at a given time, and Normalized scales the finished sum. Because a voice remembers where
 * it was, each note gets a newly made one. Levels inside a voice therefore matter only in relation
 * to the rest of the same sound.
 */
#include "samples/sounds/sample_sounds.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/base/random.h"
#include "platform/math/scalar.h"

namespace quorva::samples {
namespace {

constexpr int kRate = 24000;
constexpr float kPeak = 0.7f;

/// Gives the next sample of a note, from how far the note has come (0 to 1).
using Voice = std::function<float(float)>;

// Accumulates phase, counted in turns, instead of computing it from time, so the pitch may change
// at each sample without a jump in the wave. Each call to Sine or Saw moves the phase on, so one
// oscillator serves one wave, called once per sample.
class Oscillator final {
 public:
  float Sine(float hertz) { return std::sin(2 * kPi * Turn(hertz)); }
  float Saw(float hertz) { return 2 * Turn(hertz) - 1; }

 private:
  // At 600 Hz a step is 600 / 24000 = 0.025 turns, so 40 samples make a cycle. Wrapping at 1 keeps
  // the phase small, and with it the precision of the float.
  float Turn(float hertz) { return phase_ = Repeat(phase_ + hertz / kRate, 1); }

  float phase_ = 0;
};

/// Passes a band of frequencies, as a throat or a muzzle does.
class Resonator final {
 public:
  float Ring(float input, float hertz, float width) {
    // The width sets how fast the ringing decays: 160 Hz gives a radius of about 0.979, 1200 Hz
    // about 0.855. A positive width keeps it below 1, without which the feedback would not die
    // away.
    const float radius = std::exp(-kPi * width / kRate);
    const float angle = 2 * kPi * hertz / kRate;
    const float output =
        (1 - radius) * std::sin(angle) * input + 2 * radius * std::cos(angle) * last_ - radius * radius * beforeLast_;
    // The old last output moves back one place as the new one takes its place.
    beforeLast_ = std::exchange(last_, output);
    return output;
  }

 private:
  float last_ = 0;
  float beforeLast_ = 0;
};

/// Rises until `attack`, and dies away by the end.
float Envelope(float moment, float attack) { return InverseLerp(0, attack, moment) * SmoothStep(1, 0, moment); }

/// 0 at both ends, and 1 a third of the way in.
float Arch(float moment) { return std::sin(kPi * std::pow(moment, 0.63f)); }

// Adds the voice to what is already there. A start of 0.75 s and a length of 1.5 s fill samples
// 18000 to 53999, with silence before them if nothing else was mixed. The moment starts at 0 and
// stays just short of 1.
void Mix(Sound& sound, float start, float seconds, const Voice& voice) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(seconds * kRate);
  // Only ever grows the buffer, so a short voice mixed after a long one does not cut it off.
  sound.samples.resize(std::max(sound.samples.size(), first + count));
  for (std::size_t i = 0; i < count; ++i) sound.samples[first + i] += voice(static_cast<float>(i) / count);
}

Sound Normalized(Sound sound) {
  // The projection only chooses the sample, and max returns it with its sign, hence the outer abs.
  // The sound must hold a sample other than zero, since the peak is the divisor.
  const float peak = std::abs(std::ranges::max(sound.samples, {}, [](float sample) { return std::abs(sample); }));
  for (float& sample : sound.samples) sample *= kPeak / peak;
  return sound;
}

/// A hoarse voice whose pitch and mouth open and close together.
Voice Bark(float pitch) {
  return [=, cords = Oscillator(), breath = RandomSource(1), throat = Resonator(),
          muzzle = Resonator()](float moment) mutable {
    const float open = Arch(moment);
    // Bark(560) climbs from 336 Hz to 560 Hz as the mouth opens and falls back as it closes; the
    // noise adds the hoarseness.
    const float source = cords.Saw(pitch * Lerp(0.6f, 1, open)) + breath.Range(-0.6f, 0.6f);
    const float voiced =
        throat.Ring(source, Lerp(450, 950, open), 160) + 0.7f * muzzle.Ring(source, Lerp(1100, 1900, open), 300);
    return voiced * Envelope(moment, 0.08f);
  };
}

Voice Chime(float hertz) {
  return [=, tone = Oscillator(), overtone = Oscillator()](float moment) mutable {
    // The overtone, two octaves up, fades faster than the tone, so a chime starts bright and ends
    // nearly pure.
    return (tone.Sine(hertz) + 0.3f * (1 - moment) * overtone.Sine(4 * hertz)) * Envelope(moment, 0.02f);
  };
}

}  // namespace

Sound BarkSound() {
  Sound sound{kRate};
  Mix(sound, 0.55f, 0.17f, Bark(560));
  Mix(sound, 0.85f, 0.21f, Bark(620));
  return Normalized(sound);
}

Sound ShakeSound() {
  Sound sound{kRate};
  Mix(sound, 0.2f, 1.2f, [flaps = Oscillator(), noise = RandomSource(2), fur = Resonator()](float moment) mutable {
    // The even power makes both halves of the 5 Hz sine positive and narrows them into pulses: ten
    // flaps a second, twelve in all.
    return fur.Ring(noise.Range(-1.0f, 1.0f), 900, 1200) * std::pow(flaps.Sine(5), 4.0f) * Arch(moment);
  });
  return Normalized(sound);
}

Sound BoingSound() {
  Sound sound{kRate};
  Mix(sound, 0.33f, 0.55f, [tone = Oscillator(), wobble = Oscillator()](float moment) mutable {
    // The square root puts most of the rise early: a quarter of the way in, the pitch is already
    // at 400 Hz, halfway up. The wobble swings it by 45 Hz either way.
    return tone.Sine(Lerp(180, 620, std::sqrt(moment)) + 45 * wobble.Sine(24)) * Envelope(moment, 0.02f);
  });
  return Normalized(sound);
}

Sound TuneSound() {
  constexpr float kBeat = 0.175f;
  constexpr float kMiddleC = 261.63f;
  Sound sound{kRate};
  float start = 0;
  for (const int semitones : {12, 16, 19, 16, 21, 19, 16, 14}) {
    Mix(sound, start, kBeat, Chime(kMiddleC * std::exp2(semitones / 12.0f)));
    start += kBeat;
  }
  // The bass lies an octave below middle C, then a fifth above that. It ends after seven beats, so
  // the melody's eight set the length, 1.4 s.
  Mix(sound, 0, 3 * kBeat, Chime(kMiddleC / 2));
  Mix(sound, 4 * kBeat, 3 * kBeat, Chime(kMiddleC * 3 / 4));
  return Normalized(sound);
}

Sound TrumpetSound() {
  Sound sound{kRate};
  Mix(sound, 0.75f, 1.5f, [lips = Oscillator(), flutter = Oscillator(), trunk = Resonator()](float moment) mutable {
    const float buzz = lips.Saw(Lerp(330, 540, Arch(moment)) + 22 * flutter.Sine(31));
    // The gain of 8 drives tanh towards its limits for a harsh, brassy tone. The envelope comes
    // after it, so the distortion does not thin out as the call fades.
    return std::tanh(8 * trunk.Ring(buzz, 1400, 900)) * Envelope(moment, 0.06f);
  });
  return Normalized(sound);
}

Sound SparkleSound() {
  Sound sound{kRate};
  float start = 0;
  for (const float hertz : {1318.5f, 1568.0f, 2093.0f}) {
    Mix(sound, start, 0.5f, Chime(hertz));
    start += 0.07f;
  }
  return Normalized(sound);
}

Sound PopSound() {
  Sound sound{kRate};
  Mix(sound, 0, 0.09f, [tone = Oscillator()](float moment) mutable {
    return tone.Sine(Lerp(900, 260, moment)) * Envelope(moment, 0.05f);
  });
  return Normalized(sound);
}

Sound BeatLoopSound() {
  constexpr float kBeat = 0.5f;
  Sound sound{kRate};
  // Fixes the loop at 48000 samples. The last note ends at 1.95 s, so without this the loop would
  // come round early.
  sound.samples.resize(static_cast<std::size_t>(4 * kBeat * kRate));
  for (int beat = 0; beat < 4; ++beat) {
    Mix(sound, beat * kBeat, 0.22f, [drum = Oscillator()](float moment) mutable {
      return drum.Sine(Lerp(130, 70, std::sqrt(moment))) * Envelope(moment, 0.01f);
    });
  }
  float start = 0.25f;
  for (const int semitones : {19, 16, 21, 16}) {
    const float hertz = 261.63f * std::exp2(static_cast<float>(semitones) / 12);
    // Wrapping the chime scales it down, which keeps the tune under the drums once the whole is
    // normalised.
    Mix(sound, start, 0.2f, [voice = Chime(hertz)](float moment) mutable { return 0.12f * voice(moment); });
    start += kBeat;
  }
  return Normalized(sound);
}

Sound MeowSound() {
  Sound sound{kRate};
  Mix(sound, 0, 0.7f, [cords = Oscillator(), throat = Resonator(), mouth = Resonator()](float moment) mutable {
    const float open = Arch(moment);
    const float pitch = Lerp(620, 980, open) * Lerp(1, 0.75f, moment);
    const float source = cords.Saw(pitch);
    const float voiced =
        throat.Ring(source, Lerp(800, 1500, open), 220) + 0.6f * mouth.Ring(source, Lerp(2200, 3200, open), 400);
    return voiced * Envelope(moment, 0.12f);
  });
  return Normalized(sound);
}

Sound PurrSound() {
  Sound sound{kRate};
  Mix(sound, 0, 1.8f,
      [rumble = Oscillator(), flutter = Oscillator(), noise = RandomSource(3),
       chest = Resonator()](float moment) mutable {
        // Squaring the 0 to 1 swing sharpens the 26 pulses a second and leaves near silence
        // between them.
        const float beat = 0.5f + 0.5f * flutter.Sine(26);
        const float source = 0.6f * rumble.Saw(52) + noise.Range(-0.5f, 0.5f);
        return chest.Ring(source, 220, 180) * beat * beat * Arch(moment);
      });
  return Normalized(sound);
}

Sound WhooshSound() {
  Sound sound{kRate};
  Mix(sound, 0, 0.8f, [noise = RandomSource(4), air = Resonator()](float moment) mutable {
    return air.Ring(noise.Range(-1.0f, 1.0f), Lerp(300, 2400, moment), 600) * Arch(moment);
  });
  return Normalized(sound);
}

Sound TapSound() {
  Sound sound{kRate};
  Mix(sound, 0, 0.09f, [noise = RandomSource(3), wood = Resonator()](float moment) mutable {
    // There is no attack here: the knock starts at full level and only decays.
    return wood.Ring(noise.Range(-1.0f, 1.0f), 1250, 180) * (1 - moment) * (1 - moment);
  });
  return Normalized(sound);
}

Sound StampSound() {
  Sound sound{kRate};
  Mix(sound, 0, 0.35f, Chime(880));
  Mix(sound, 0.12f, 0.6f, Chime(1318.5f));
  return Normalized(sound);
}

Sound MapTuneSound() {
  constexpr float kBeat = 0.5f;
  constexpr float kRoot = 293.66f;  // D
  Sound sound{kRate};
  float start = 0;
  for (const int semitones : {0, 2, 4, 7, 9, 7, 4, 2, 4, 7, 12, 9, 7, 4, 2, 0}) {
    // Each note lasts two beats but the next starts after one, so neighbours overlap.
    Mix(sound, start, 2 * kBeat, Chime(kRoot * std::exp2(semitones / 12.0f)));
    start += kBeat;
  }
  // By now start is 8, which gives four drones of 2 s. Arch is zero at both ends, so they join
  // smoothly.
  for (float bar = 0; bar < start; bar += 4 * kBeat) {
    Mix(sound, bar, 4 * kBeat, [drone = Oscillator(), fifth = Oscillator()](float moment) mutable {
      return 0.35f * (drone.Sine(kRoot / 2) + 0.5f * fifth.Sine(kRoot * 3 / 4)) * Arch(moment);
    });
  }
  // The last note starts at 7.5 s and rings for 1 s; cutting back to 8 s keeps the loop in time.
  // It is done before normalising, so that the peak is taken from what remains.
  sound.samples.resize(static_cast<std::size_t>(start * kRate));
  return Normalized(sound);
}

Sound CatchSound() {
  Sound sound{kRate};
  float start = 0;
  for (const float hertz : {784.0f, 987.8f, 1318.5f}) {
    Mix(sound, start, 0.4f, Chime(hertz));
    start += 0.09f;
  }
  return Normalized(sound);
}

Sound MissSound() {
  Sound sound{kRate};
  Mix(sound, 0, 0.28f, [tone = Oscillator()](float moment) mutable {
    return tone.Saw(Lerp(330, 300, moment)) * 0.6f * Envelope(moment, 0.03f);
  });
  Mix(sound, 0.26f, 0.5f, [tone = Oscillator()](float moment) mutable {
    return tone.Saw(Lerp(260, 200, moment)) * 0.6f * Envelope(moment, 0.03f);
  });
  return Normalized(sound);
}

Sound FanfareSound() {
  Sound sound{kRate};
  const std::pair<float, float> notes[] = {{0, 523.25f}, {0.15f, 659.25f}, {0.3f, 783.99f}, {0.5f, 1046.5f}};
  for (const auto& [start, hertz] : notes) {
    // The first three notes last 0.3 s and overlap; the one at 0.5 s is held for 1.1 s, to the
    // end.
    Mix(sound, start, start < 0.5f ? 0.3f : 1.1f, [=, brass = Oscillator(), body = Oscillator()](float moment) mutable {
      return (0.5f * brass.Saw(hertz) + body.Sine(hertz)) * Envelope(moment, 0.04f);
    });
  }
  return Normalized(sound);
}

Sound DogBarkSound() {
  Sound sound{kRate};
  Mix(sound, 0.05f, 0.22f, Bark(300));
  Mix(sound, 0.42f, 0.26f, Bark(330));
  return Normalized(sound);
}

}  // namespace quorva::samples
