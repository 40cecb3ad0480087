#pragma once

// Shared libraries that the player opens when it first needs them rather than linking them, so that a run which never
// uses one does not load it. Each stays open for the rest of the process: its code may be on a stack at any time.

#include <string_view>

namespace quorva {

/// How a library's symbols are bound: each on its first call, or all as it opens.
enum class Binding { kLazy, kNow };

/// Opens `file`, or throws "The `what` `file` cannot be loaded", with the loader's reason.
void* OpenLibrary(const char* file, std::string_view what, Binding binding = Binding::kLazy);

/// The address of `name` in a library that `OpenLibrary` opened, or throws "The `what` has no `name`".
void* FindInLibrary(void* library, const char* name, std::string_view what);

/// `FindInLibrary`, as a pointer of the function's own type.
template <class Function>
Function FindFunction(void* library, const char* name, std::string_view what) {
  return reinterpret_cast<Function>(FindInLibrary(library, name, what));
}

/// A library opened by `OpenLibrary`, whose functions a table of pointers takes under their own names. Each table is
/// a struct of `QUORVA_LIBRARY_POINTER`s from a list of the functions that the player calls, filled by `Find`ing each.
class SharedLibrary {
 public:
  /// `what` names the library in every failure, and outlives this.
  SharedLibrary(const char* file, std::string_view what, Binding binding = Binding::kLazy)
      : handle_(OpenLibrary(file, what, binding)), what_(what) {}

  /// Points `function` at the library's `name`, taken as the pointer's own type.
  template <class Function>
  void Find(Function& function, const char* name) const {
    function = FindFunction<Function>(handle_, name, what_);
  }

 private:
  void* handle_;
  std::string_view what_;
};

}  // namespace quorva

/// A table's pointer to the function `function` of a library's headers, under its name and of its type.
#define QUORVA_LIBRARY_POINTER(function) decltype(&::function) function = nullptr;

namespace quorva {}  // namespace quorva
