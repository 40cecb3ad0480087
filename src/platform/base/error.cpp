/*
 * Formats and throws errors, turns the exception being handled into text for the log, and shortens
 * type names for messages.
 */
#include "platform/base/error.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace quorva {

void ThrowError(fmt::string_view format, fmt::format_args args) { throw Error(fmt::vformat(format, args)); }

std::string CurrentErrorText() {
  try {
    // Rethrown to learn its type; with no exception being handled, this would end the process.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

void LogCurrentError(std::string_view what) { LogError("{} failed: {}", what, CurrentErrorText()); }

std::string SimpleName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name;
  for (const char letter : Replace(demangled ? demangled.get() : type.name(), "(anonymous namespace)", "")) {
    if (letter != ':') {
      name += letter;
      continue;
    }
    // Each colon drops the identifier before it, so "quorva::Pet*" becomes "Pet*" and
    // "Ref<quorva::Pet>" becomes "Ref<Pet>".
    while (!name.empty() && (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_')) {
      name.pop_back();
    }
  }
  return name;
}

void FailAbsent(const std::type_info& pointerType) {
  std::string name = SimpleName(pointerType);
  // Takes off the asterisk of the pointer type.
  name.pop_back();
  Fail("the {} is missing or has been destroyed", name);
}

}  // namespace quorva
