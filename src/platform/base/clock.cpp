/*
 * Keeps the frame clock: BeginFrame moves the frame readings on, and NextFixedStep then pays out
 * the scaled time in equal physics steps. The frame's state is plain data without a lock, while
 * the values that Real and the calendar need are atomics that other threads can read.
 */
#include "platform/base/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace quorva {
namespace {

constexpr float kLongestFrame = 1.0f / 3;
constexpr float kShortestFixedStep = 0.0001f;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct FrameState {
  std::int64_t frame = 0;
  double now = 0;
  double unscaled = 0;
  double owedToPhysics = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float fixedDelta = 0.02f;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

constinit FrameState state;

// What other threads read.
std::atomic<float> fixedFrameTime = 0;
std::atomic<double> frameStart = 0;
std::atomic<double> steadyOrigin = SteadySeconds();
std::atomic<double> calendarOrigin = SystemSeconds();
std::atomic<bool> lockstep = false;

}  // namespace

float Time::Delta() { return state.inFixedStep ? state.fixedDelta : state.delta; }
float Time::UnscaledDelta() { return state.unscaledDelta; }
double Time::Now() { return state.now; }
double Time::Unscaled() { return state.unscaled; }
double Time::Real() { return fixedFrameTime > 0 ? frameStart.load() : SteadySeconds() - steadyOrigin; }
std::int64_t Time::Frame() { return state.frame; }

float Time::Scale() { return state.scale; }
void Time::SetScale(float scale) { state.scale = std::max(0.0f, scale); }
float Time::FixedDelta() { return state.fixedDelta; }
// The floor keeps a loop over NextFixedStep finite: a step of 0 would be owed forever.
void Time::SetFixedDelta(float seconds) { state.fixedDelta = std::max(kShortestFixedStep, seconds); }
int Time::TargetFrameRate() { return state.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = framesPerSecond; }

std::optional<float> Time::FixedFrameTime() {
  return fixedFrameTime > 0 ? std::optional(fixedFrameTime.load()) : std::nullopt;
}

void Time::SetFixedFrameTime(std::optional<float> seconds) {
  fixedFrameTime = seconds.value_or(0);
  // Moves the origin so that measured time goes on from the last frame's reading: after 10 s of
  // fixed frames, Real starts at 10, however long they took to run.
  steadyOrigin = SteadySeconds() - state.unscaled;
}

std::int64_t Time::UnixMilliseconds() { return std::llround((calendarOrigin + Real()) * 1000); }
void Time::SetUnixMilliseconds(std::int64_t now) { calendarOrigin = static_cast<double>(now) / 1000 - Real(); }

bool Time::Lockstep() { return lockstep && fixedFrameTime > 0; }
void Time::SetLockstep(bool on) { lockstep = on; }

void Time::BeginFrame() {
  const bool fixed = fixedFrameTime > 0;
  const double elapsed = fixed ? fixedFrameTime.load() : Real() - state.unscaled;
  ++state.frame;
  state.unscaled += elapsed;
  state.unscaledDelta = static_cast<float>(elapsed);
  // A measured frame of 0.5 s at scale 1 moves Now by a third of a second but Unscaled by the full
  // 0.5; a fixed frame is not capped.
  state.delta = state.scale * (fixed ? state.unscaledDelta : std::min(state.unscaledDelta, kLongestFrame));
  state.now += state.delta;
  state.owedToPhysics += state.delta;
  frameStart = state.unscaled;
}

bool Time::NextFixedStep() {
  // With 0.05 owed and steps of 0.02, this is true twice, then false, and the 0.01 left carries
  // over to the next frame. The false answer also turns Delta back to the frame's length, so the
  // loop must run until it comes.
  state.inFixedStep = state.owedToPhysics >= state.fixedDelta;
  if (state.inFixedStep) state.owedToPhysics -= state.fixedDelta;
  return state.inFixedStep;
}

void Time::Reset() {
  // Cleared first, since SetFixedFrameTime derives the new origin from the unscaled time.
  state = {};
  frameStart = 0;
  calendarOrigin = SystemSeconds();
  SetFixedFrameTime(std::nullopt);
  lockstep = false;
}

std::string FormatLocalTime(std::int64_t unixMilliseconds, const char* pattern) {
  const std::time_t seconds = unixMilliseconds / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[128];
  // A result too long for the buffer makes strftime return 0, which gives an empty string.
  return {text, std::strftime(text, sizeof text, pattern, &local)};
}

}  // namespace quorva
