#include "platform/audio/speaker.h"

#include <dlfcn.h>

#include "platform/base/log.h"
#include "platform/desktop/sdl_library.h"

namespace quorva {
namespace {

constexpr std::size_t kFrameSize = AudioOutput::kChannelCount * sizeof(float);
constexpr int kDeviceBufferFrames = 512;
/// The device is fed from the frame loop, so this much must be queued to bridge a slow frame.
constexpr std::size_t kQueuedFrames = AudioOutput::kBufferCount * AudioOutput::kBufferLength;

class Speaker final : public AudioOutput {
 public:
  explicit Speaker(SDL_AudioDeviceID device) : device_(device) { sdl::Lib().SDL_PauseAudioDevice(device_, 0); }

  ~Speaker() override {
    sdl::Lib().SDL_CloseAudioDevice(device_);
    sdl::Lib().SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::size_t FramesWanted() override {
    const std::size_t queued = sdl::Lib().SDL_GetQueuedAudioSize(device_) / kFrameSize;
    return queued < kQueuedFrames ? kQueuedFrames - queued : 0;
  }

  void Play(std::span<const float> samples) override {
    sdl::Lib().SDL_QueueAudio(device_, samples.data(), samples.size_bytes());
  }

 private:
  SDL_AudioDeviceID device_;
};

/// What ALSA calls with each of its complaints, which it would otherwise write to standard error itself.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA writes half a dozen lines of its configuration's troubles while the device is
/// looked for; the one line below says all that matters. SDL loads the same library, so its handler is ours.
void QuietenAlsa() {
  static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsa);
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeaker() {
  QuietenAlsa();
  const bool started = sdl::Lib().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_AudioSpec format{};
  format.freq = AudioOutput::kSampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = AudioOutput::kChannelCount;
  format.samples = kDeviceBufferFrames;
  const SDL_AudioDeviceID device = started ? sdl::Lib().SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
  if (device != 0) return std::make_unique<Speaker>(device);

  LogWarning("No sound device, so the player stays silent: {}", sdl::Lib().SDL_GetError());
  if (started) sdl::Lib().SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace quorva
