/*
 * Passes listener calls on to the one AudioSystem, which holds the volume, the pause flag and the
 * heard sound, so these are shared by all listeners.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace quorva {

float AudioListener::Volume() { return AudioSystem::Get().volume; }

// Kept within 0 to 1, so 1.5 is stored as 1.
void AudioListener::SetVolume(float volume) { AudioSystem::Get().volume = Clamp01(volume); }

bool AudioListener::IsPaused() { return AudioSystem::Get().paused; }

void AudioListener::SetPaused(bool paused) { AudioSystem::Get().paused = paused; }

void AudioListener::GetSpectrum(std::span<float> bins, int channel, FftWindow window) {
  AudioSystem::Get().heard.Spectrum(bins, channel, window);
}

void AudioListener::TakeHeard(WindowedSound& into, std::size_t bins, int channel, FftWindow window) {
  AudioSystem::Get().heard.Take(into, bins, channel, window);
}

void AudioListener::OnEnable() { AudioSystem::Get().listeners.push_back(this); }

// Takes out the pointer that OnEnable added, so the list holds enabled listeners.
void AudioListener::OnDisable() { std::erase(AudioSystem::Get().listeners, this); }

}  // namespace quorva
