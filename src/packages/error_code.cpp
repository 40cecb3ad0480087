#include "packages/error_code.h"

namespace quorva::packages {

std::optional<std::string_view> OrvantErrorCodeEnum::GetOrvantErrorCode(OrvantErrorCode code) {
  using enum OrvantErrorCode;
  static constexpr std::pair<OrvantErrorCode, std::string_view> orvanterrorCodeTable[] = {
      {CannotFindFileId, "File Id has not been found"},
      {CannotFindValidQEL, "Platform QEL has not been found"},
      {CannotFindValidVOP, "Couldn't find VOP"},
      {QELUnzipFail, "QEL unzip error"},
      {ConnectionTimeout, "Connection Timeout"},
      {RequestTimeout, "Request Timeout"},
      {PostSetupError, "Error occured during post setup"},
      {FileDownloadError1, "File download error - Server Request Error Type 1 "},
      {FileDownloadError2, "File download error - Server Request Error Type 2"},
      {FileDownloadError3, "File download error - Server Request fail"},
      {FileDownloadError4, "File download error - DownloadFile Not Return Byte Type DownloadFile Return Text Type"},
      {FileDownloadError5, "File download error - DownloadFile Not Return Text Type DownloadFile Return Byte Type"},
      {FileWriteError, "File Write Error"},
      {FileWriteDiskFullError, "File Write Error (Disk full)"},
      {FileUploadError, "File upload error - "},
      {FileInfoRetriveError, "Failed at retrieving file information:"},
      {ServerResponseFail, "Server Response Fail"},
      {JsonParseError, "Json parsing error"},
      {ConnectionCancel, "Network disconnect"},
  };
  for (const auto& [known, message] : orvanterrorCodeTable) {
    if (known == code) return message;
  }
  return std::nullopt;
}

void Report(const ErrorHandler& onError, OrvantErrorCode code, std::string_view detail) {
  onError(static_cast<int>(code),
          std::string(OrvantErrorCodeEnum::GetOrvantErrorCode(code).value_or("")).append(detail));
}

}  // namespace quorva::packages
