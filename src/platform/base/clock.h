#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

/// The frame clock, in seconds. With a fixed frame time every reading, the calendar's included, depends only on
/// the number of frames run.
class Time final {
 public:
  Time() = delete;

  /// The length of this frame, scaled and capped at a third of a second; inside a physics step, that of the step.
  static float Delta();
  static float UnscaledDelta();

  /// Scaled time from the first frame to the start of this one.
  static double Now();
  static double Unscaled();

  /// Like `Unscaled`, but running on within the frame unless the frame time is fixed. Safe on any thread.
  static double Real();

  /// 0 before the first frame.
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

  /// The length of a physics step: 0.02 unless set.
  static float FixedDelta();
  static void SetFixedDelta(float seconds);

  /// What the owner of the frame loop should aim for; 0 or less leaves the choice to it.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// The length that every frame is taken to have; without one, frames are measured.
  static std::optional<float> FixedFrameTime();
  static void SetFixedFrameTime(std::optional<float> seconds);

  /// Calendar time. Reading is safe on any thread; once set, it runs on from there.
  static std::int64_t UnixMilliseconds();
  static void SetUnixMilliseconds(std::int64_t now);

  /// In lockstep, which needs a fixed frame time, the frame loop waits for background work and network transfers
  /// where it first asks whether they are done, so that their results come on the same frame in every run. Off
  /// unless set.
  static bool Lockstep();
  static void SetLockstep(bool on);

  /// For the frame loop: starts the next frame.
  static void BeginFrame();

  /// For the frame loop: true, entering the step, while this frame still owes a physics step.
  static bool NextFixedStep();

  /// Back to before the first frame, with default settings.
  static void Reset();
};

/// Formats a calendar time in the local zone, with the patterns of `strftime`.
std::string FormatLocalTime(std::int64_t unixMilliseconds, const char* pattern);

}  // namespace quorva
