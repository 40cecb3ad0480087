#pragma once

// SDL, the desktop's library for windows, their input and sound, opened the first time that a window or a speaker
// opens. The player links none of it: with its video and sound back ends it brings some forty-five further shared
// libraries, which a player without a window never uses, and every library loaded at start makes each later symbol
// lookup longer, the GL driver's included. Every call goes through `Lib()`, so a call that bypasses it fails to link.
// Included only by the window's and the speaker's files.

#include <SDL2/SDL.h>

#include "platform/base/shared_library.h"

namespace quorva::sdl {

// The functions that the player calls.
#define QUORVA_SDL_FUNCTIONS(X) \
  X(SDL_CloseAudioDevice)       \
  X(SDL_CreateWindow)           \
  X(SDL_DestroyWindow)          \
  X(SDL_DisableScreenSaver)     \
  X(SDL_EnableScreenSaver)      \
  X(SDL_GL_CreateContext)       \
  X(SDL_GL_DeleteContext)       \
  X(SDL_GL_GetDrawableSize)     \
  X(SDL_GL_SetAttribute)        \
  X(SDL_GL_SetSwapInterval)     \
  X(SDL_GL_SwapWindow)          \
  X(SDL_GetDisplayUsableBounds) \
  X(SDL_GetError)               \
  X(SDL_GetKeyName)             \
  X(SDL_GetQueuedAudioSize)     \
  X(SDL_GetWindowDisplayIndex)  \
  X(SDL_GetWindowSize)          \
  X(SDL_InitSubSystem)          \
  X(SDL_IsScreenSaverEnabled)   \
  X(SDL_OpenAudioDevice)        \
  X(SDL_PauseAudioDevice)       \
  X(SDL_PollEvent)              \
  X(SDL_PumpEvents)             \
  X(SDL_QueueAudio)             \
  X(SDL_QuitSubSystem)          \
  X(SDL_SetHint)                \
  X(SDL_SetWindowPosition)      \
  X(SDL_SetWindowSize)

/// The functions, under the library's own names and with their own types.
struct Library {
  QUORVA_SDL_FUNCTIONS(QUORVA_LIBRARY_POINTER)
};

/// Opens the library on the first call, from whichever thread makes it. Throws when it or one of its functions cannot
/// be found, and the next call tries again.
const Library& Lib();

}  // namespace quorva::sdl
