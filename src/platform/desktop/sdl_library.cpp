#include "platform/desktop/sdl_library.h"

namespace quorva::sdl {
namespace {

Library Load() {
  // The name that every release of SDL 2 keeps. The handle stays open for the process.
  const SharedLibrary sdl("libSDL2-2.0.so.0", "window library");
  Library library;
#define QUORVA_SDL_FIND(function) sdl.Find(library.function, #function);
  QUORVA_SDL_FUNCTIONS(QUORVA_SDL_FIND)
#undef QUORVA_SDL_FIND
  return library;
}

}  // namespace

const Library& Lib() {
  static const Library library = Load();
  return library;
}

}  // namespace quorva::sdl
