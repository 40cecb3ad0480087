#pragma once

// libcurl, the HTTP client's transport, opened by the HTTP loop's thread when it starts.
// The player links none of it: with its protocols' and TLS's libraries it brings some twenty further shared libraries,
// which a start-up that downloads nothing never uses, and every library loaded at start makes each later symbol lookup
// longer, the GL driver's included. Every call goes through `Lib()`, so a call that bypasses it fails to link.
// Included only by the HTTP client's file.

#include <curl/curl.h>

#include "platform/base/shared_library.h"

namespace quorva::curl {

// The functions that the player calls.
#define QUORVA_CURL_FUNCTIONS(X) \
  X(curl_easy_cleanup)           \
  X(curl_easy_getinfo)           \
  X(curl_easy_init)              \
  X(curl_easy_setopt)            \
  X(curl_easy_strerror)          \
  X(curl_global_init)            \
  X(curl_mime_addpart)           \
  X(curl_mime_data)              \
  X(curl_mime_filename)          \
  X(curl_mime_free)              \
  X(curl_mime_init)              \
  X(curl_mime_name)              \
  X(curl_mime_type)              \
  X(curl_multi_add_handle)       \
  X(curl_multi_cleanup)          \
  X(curl_multi_info_read)        \
  X(curl_multi_init)             \
  X(curl_multi_perform)          \
  X(curl_multi_poll)             \
  X(curl_multi_remove_handle)    \
  X(curl_multi_wakeup)           \
  X(curl_slist_append)           \
  X(curl_slist_free_all)

/// The functions, under the library's own names and with their own types.
struct Library {
  QUORVA_CURL_FUNCTIONS(QUORVA_LIBRARY_POINTER)
};

/// Opens the library and starts it (`curl_global_init`) on the first call, from whichever thread makes it. Throws when
/// it or one of its functions cannot be found, or it cannot start, and the next call tries again.
const Library& Lib();

}  // namespace quorva::curl
