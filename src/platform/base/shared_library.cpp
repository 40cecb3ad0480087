/*
 * Wraps `dlopen` and `dlsym` so that a failure throws with the loader's reason or the missing
 * name, and callers need no null test.
 */
#include "platform/base/shared_library.h"

#include <dlfcn.h>

#include "platform/base/error.h"

namespace quorva {

void* OpenLibrary(const char* file, std::string_view what, Binding binding) {
  // `RTLD_LOCAL` keeps these symbols from resolving references in libraries loaded later.
  void* const library = dlopen(file, (binding == Binding::kNow ? RTLD_NOW : RTLD_LAZY) | RTLD_LOCAL);
  if (!library) Fail("The {} {} cannot be loaded: {}", what, file, dlerror());
  return library;
}

void* FindInLibrary(void* library, const char* name, std::string_view what) {
  void* const symbol = dlsym(library, name);
  if (!symbol) Fail("The {} has no {}", what, name);
  return symbol;
}

}  // namespace quorva
