#include "platform/net/curl_library.h"

#include "platform/base/error.h"

namespace quorva::curl {
namespace {

Library Load() {
  // The name that every release of libcurl 7 and 8 keeps. The handle stays open for the process.
  const SharedLibrary curl("libcurl.so.4", "HTTP library");
  Library library;
#define QUORVA_CURL_FIND(function) curl.Find(library.function, #function);
  QUORVA_CURL_FUNCTIONS(QUORVA_CURL_FIND)
#undef QUORVA_CURL_FIND
  // Once, before any other call and before any thread of ours calls into it.
  if (library.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Fail("The HTTP client cannot start");
  return library;
}

}  // namespace

const Library& Lib() {
  static const Library library = Load();
  return library;
}

}  // namespace quorva::curl
