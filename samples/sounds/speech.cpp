/*
 * Wraps eSpeak NG, whose state belongs to the whole process: Speak holds a lock throughout, and
 * the first call starts the library. The synthesiser hands its audio in blocks to Collect, which
 * appends them to the caller's Sound.
 */
#include "samples/sounds/speech.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

#include "platform/base/error.h"

namespace quorva::samples {
namespace {

int Collect(short* wave, int count, espeak_EVENT* events) {
  auto* const sound = static_cast<Sound*>(events->user_data);
  // The wave is null when synthesis has ended. Samples of 16 bits become floats from -1 up to just
  // below 1: 16384 gives 0.5.
  for (int i = 0; i < count && wave; ++i) sound->samples.push_back(wave[i] / 32768.0f);
  return 0;
}

int SampleRate() {
  static const int rate = [] {
    const int started = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 500, nullptr, espeakINITIALIZE_DONT_EXIT);
    // Success returns the sample rate. A throw leaves the static unset, so the next call tries
    // again.
    if (started <= 0) Fail("the speech synthesiser does not start");
    espeak_SetSynthCallback(Collect);
    return started;
  }();
  return rate;
}

}  // namespace

Sound Speak(const std::string& text, const std::string& voice) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  Sound sound{SampleRate()};
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) Fail("the speech synthesiser has no voice \"{}\"", voice);
  espeak_SetParameter(espeakRATE, 150, 0);
  // The size counts the terminating zero. The callback gets the address of the local sound, so
  // synthesis must be finished before this function returns.
  if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &sound) != EE_OK ||
      espeak_Synchronize() != EE_OK) {
    Fail("the speech synthesiser fails on \"{}\"", text);
  }
  if (sound.samples.empty()) Fail("the speech synthesiser said nothing for \"{}\"", text);
  return sound;
}

}  // namespace quorva::samples
