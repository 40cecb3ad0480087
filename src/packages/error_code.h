#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/callback.h"

namespace quorva::packages {

/// The library's own failures. A host's package library may report any of them, the portable back-end only some.
enum class OrvantErrorCode {
  None = 0,
  CannotFindFileId = 1000,
  CannotFindValidQEL = 1001,
  QELUnzipFail = 1002,  ///< Also a failed copy, and a name that is not safe as part of a path.
  CannotFindValidVOP = 1003,
  ConnectionTimeout = 2000,
  RequestTimeout = 2001,
  PostSetupError = 2003,
  FileDownloadError1 = 2004,
  FileDownloadError2 = 2005,  ///< Any failed request that has no code of its own.
  FileDownloadError3 = 2006,
  FileDownloadError4 = 2007,  ///< The answer's content type does not fit the request.
  FileDownloadError5 = 2008,
  FileWriteError = 2009,
  FileWriteDiskFullError = 2010,
  FileUploadError = 2011,
  FileInfoRetriveError = 2100,
  ServerResponseFail = 3000,
  JsonParseError = 4000,
  ConnectionCancel = 9999,
};

struct OrvantErrorCodeEnum final {
  /// The code's message; none for `None` and for a value outside the enumeration.
  static std::optional<std::string_view> GetOrvantErrorCode(OrvantErrorCode code);
};

/// Receives an `OrvantErrorCode` or a result code of the cloud, with its message.
using ErrorHandler = Callback<void(int code, const std::string& message)>;

/// Receives a fraction from 0 to 1.
using ProgressHandler = Callback<void(float)>;

/// Hands on the code with its message, followed directly by `detail`.
void Report(const ErrorHandler& onError, OrvantErrorCode code, std::string_view detail = {});

}  // namespace quorva::packages
