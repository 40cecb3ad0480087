#include "platform/desktop/sdl_library.h"

#include "platform/base/shared_library.h"

namespace quorva::sdl {
namespace {

Library Load() {
  // The name that every release of SDL 2 keeps. The handle stays open for the process.
  constexpr std::string_view kWhat = "window library";
  void* const handle = OpenLibrary("libSDL2-2.0.so.0", kWhat);
  Library library;
#define QUORVA_SDL_FIND(function) library.function = FindFunction<decltype(&::function)>(handle, #function, kWhat);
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
