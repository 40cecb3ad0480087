/*
 * Computes the shooter's art from formulas. Sounds are functions of time that `Synth` samples and
 * levels; the HUD's marks are shapes given as signed distances, which `MarkPng` turns into
 * smooth-edged pictures. The HUD's pictures are written straight to disk, while models, sounds and
 * tutorial cards are returned to the caller.
 */
#include "samples/generator/shooter_art.h"

#include <cmath>
#include <functional>

#include "platform/base/random.h"
#include "platform/media/sound.h"
#include "platform/storage/files.h"
#include "samples/models/paint.h"
#include "samples/models/shooter.h"
#include "samples/models/trail.h"

namespace quorva::samples {
namespace {

constexpr int kRate = 48000;

/// `seconds` of what `at(time, share)` gives, at most full scale.
Sound Synth(float seconds, const std::function<float(float, float)>& at) {
  Sound sound{kRate};
  const int frames = static_cast<int>(seconds * kRate);
  // Starts above zero so that silence does not divide by zero below.
  float peak = 1e-6f;
  for (int i = 0; i < frames; ++i) {
    const float time = static_cast<float>(i) / kRate;
    // Called once for each frame in order, which the generators rely on: they carry a phase or a
    // filter's state from one call to the next.
    sound.samples.push_back(at(time, time / seconds));
    peak = std::max(peak, std::abs(sound.samples.back()));
  }
  // Brings the loudest sample to 0.8, so only the proportions within a generator matter: a peak of
  // 1.6 halves every sample.
  for (float& sample : sound.samples) sample *= 0.8f / peak;
  return sound;
}

/// A whine whose pitch glides from `from` to `to` hertz, as a barrel spins up or down.
Sound Whine(float from, float to) {
  float phase = 0;
  return Synth(0.5f, [=](float, float share) mutable {
    const float pitch = Lerp(from, to, share);
    // The phase is summed step by step because the pitch changes; the sine of pitch times time
    // would sweep at the wrong rate.
    phase += 2 * kPi * pitch / kRate;
    // Rises over the first twentieth (25 ms) and falls over the last tenth (50 ms), so the sound
    // does not click at its ends.
    const float envelope = std::min(1.0f, share * 20) * std::min(1.0f, (1 - share) * 10);
    return envelope * (std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.2f * std::sin(3 * phase));
  });
}

/// Thirty cracks a second, which loops.
Sound Rattle() {
  RandomSource noise(7);
  float low = 0;
  return Synth(0.5f, [=](float time, float) mutable {
    // Half a second holds 15 whole cracks and 60 whole cycles of the 120 Hz hum, so both meet
    // their own start when the sound loops.
    const float sinceCrack = std::fmod(time, 1.0f / 30);
    // A low-pass filter: each sample moves 0.3 of the way towards fresh noise.
    low += 0.3f * (noise.Range(-1.0f, 1.0f) - low);
    // A crack has sunk to exp(-6), about 0.0025, when the next one starts.
    return low * std::exp(-sinceCrack * 180) + 0.15f * std::sin(2 * kPi * 120 * time);
  });
}

/// A falling zap.
Sound Zap() {
  float phase = 0;
  return Synth(0.3f, [=](float, float share) mutable {
    phase += 2 * kPi * Lerp(1600.0f, 250.0f, share) / kRate;
    // The sine's sign makes a square wave; its loudness falls with the square, to a quarter at
    // half time.
    return (std::sin(phase) > 0 ? 1.0f : -1.0f) * 0.5f * (1 - share) * (1 - share);
  });
}

/// A burst: noise that darkens and dies away.
Sound Boom() {
  RandomSource noise(11);
  float low = 0;
  return Synth(0.9f, [=](float time, float share) mutable {
    // The filter's share shrinks from 0.5 to 0.03, which takes the high tones away as the burst
    // goes on.
    low += Lerp(0.5f, 0.03f, share) * (noise.Range(-1.0f, 1.0f) - low);
    return (low + 0.5f * std::sin(2 * kPi * 55 * time) * (1 - share)) * std::exp(-share * 4);
  });
}

/// A white mark on clear: `inside` is how far within the mark a point from -1 to 1 lies, in that scale.
Bytes MarkPng(int side, const std::function<float(Vec2)>& inside) {
  return PaintPng(side, [&](Vec2 uv) {
    // Half the side turns the distance into pixels, and 0.5 puts half opacity on the edge, so the
    // edge blends over one pixel.
    return Color::White().WithAlpha(Clamp01(0.5f + inside(uv * 2.0f - 1.0f) * static_cast<float>(side) / 2));
  });
}

// Positive inside the band, zero at its ends, negative outside: 0.65 in 0.62 to 0.72 gives 0.03.
// The smaller of two such values intersects shapes, the larger joins them.
float Band(float value, float from, float to) { return std::min(value - from, to - value); }

}  // namespace

Bundle::Files ShooterArt(const std::filesystem::path& resources) {
  const Bundle::Files hud = {
      // The crosshair: a ring with four ticks and a dot.
      {"ufo/crosshair.png", MarkPng(128,
                                    [](Vec2 p) {
                                      const float ring = Band(Length(p), 0.62f, 0.72f);
                                      // Taking the smaller and the larger coordinate folds all
                                      // four ticks into one. The lower bound of -0.04 keeps the
                                      // axis itself well inside the tick instead of on its edge.
                                      const float tick =
                                          std::min(Band(std::min(std::abs(p.x), std::abs(p.y)), -0.04f, 0.04f),
                                                   Band(std::max(std::abs(p.x), std::abs(p.y)), 0.78f, 0.98f));
                                      return std::max({ring, tick, 0.08f - Length(p)});
                                    })},
      // The fire button: a round button with a bolt of flame.
      {"ufo/fire_button.png", PaintPng(192,
                                       [](Vec2 uv) {
                                         const Vec2 p = uv * 2.0f - 1.0f;
                                         const float r = Length(p);
                                         // Negative inside the flame, which narrows as `p.y`
                                         // grows.
                                         const float flame = Length(Vec2(p.x * 1.6f, p.y * 1.1f + 0.15f)) - 0.45f +
                                                             0.25f * std::max(0.0f, p.y);
                                         Color color = flame < 0 ? Rgb(0xfff3b0) : Rgb(0xe8483f);
                                         // Comes after the flame's colour, so the white rim covers
                                         // it.
                                         if (r > 0.86f) color = Rgb(0xffffff);
                                         return color.WithAlpha(Clamp01((0.98f - r) * 96));
                                       })},
      // The pause mark: two bars.
      {"ufo/pause.png",
       MarkPng(96, [](Vec2 p) { return std::min(Band(std::abs(p.x), 0.2f, 0.5f), Band(p.y, -0.6f, 0.6f)); })},
      // The gauge: a rounded bar to fill.
      {"ufo/gauge.png",
       PaintPng(256, 32, [](Vec2 uv) { return Lerp(Rgb(0xff4d4d), Rgb(0x5cff8a), uv.x).WithAlpha(1); })},
      {"ufo/guide.png", PaintPng(480, 160,
                                 [](Vec2 uv) {
                                   // The picture is three times as wide as high, so the factor 3
                                   // measures all four edges in the same unit.
                                   const float edge = std::min({uv.x, 1 - uv.x, uv.y * 3, (1 - uv.y) * 3});
                                   // Fades in over a sixtieth of the width, 8 pixels, up to an
                                   // opacity of 0.8.
                                   return Rgb(0x101830).WithAlpha(Clamp01(edge * 60) * 0.8f);
                                 })},
  };
  for (const auto& [path, bytes] : hud) WriteFile(resources / path, bytes);
  return {
      {"art/ufo/minigun_body.glb", MinigunBodyGlb()},
      {"art/ufo/minigun_barrels.glb", MinigunBarrelsGlb()},
      {"art/ufo/saucer.glb", SaucerGlb()},
      {"art/ufo/interceptor.glb", InterceptorGlb()},
      {"art/ufo/orb.glb", OrbGlb()},
      {"art/ufo/carrier.glb", CarrierGlb()},
      {"art/ufo/bolt.glb", BoltGlb()},
      {"art/ufo/portal.glb", PortalRingGlb()},
      {"art/ufo/minigun_start.wav", EncodeWav(Whine(180, 900))},
      {"art/ufo/minigun_end.wav", EncodeWav(Whine(900, 150))},
      {"art/ufo/minigun_fire.wav", EncodeWav(Rattle())},
      {"art/ufo/enemy_shot.wav", EncodeWav(Zap())},
      {"art/ufo/burst.wav", EncodeWav(Boom())},
      {"art/ufo/tuto_kr_1.png", TutorialPng(U"1. 발사 버튼을 누르고 있기", Rgb(0xe8483f))},
      {"art/ufo/tuto_kr_2.png", TutorialPng(U"2. 휴대폰을 돌려 조준하기", Rgb(0x2f6fc4))},
      {"art/ufo/tuto_1.png", TutorialPng(U"1. Hold the fire button", Rgb(0xe8483f))},
      {"art/ufo/tuto_2.png", TutorialPng(U"2. Turn the phone to aim", Rgb(0x2f6fc4))},
  };
}

}  // namespace quorva::samples
