#include "platform/desktop/sdl_library.h"

#include <dlfcn.h>

#include "platform/base/error.h"

namespace quorva::sdl {
namespace {

Library Load() {
  // The name that every release of SDL 2 keeps. The handle stays open for the process.
  constexpr const char* kFile = "libSDL2-2.0.so.0";
  void* const handle = dlopen(kFile, RTLD_LAZY | RTLD_LOCAL);
  if (!handle) Fail("The window library {} cannot be loaded: {}", kFile, dlerror());
  Library library;
#define QUORVA_SDL_FIND(function)                                                       \
  library.function = reinterpret_cast<decltype(&::function)>(dlsym(handle, #function)); \
  if (!library.function) Fail("The window library has no {}", #function);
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
