/*
 * Pairs a result with data that differs by request. `ApiResponse` is the shared envelope, filled
 * with a count, list or upload data set; a download carries bytes and a url instead. Each struct
 * names its fields again in `QUORVA_DESCRIBE`, so a new field has to be added in both places.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/reflect/describe.h"

/// The content server's JSON answers about files. Those of its other services are in catalog_responses.h.
/// Plain values, read from one answer.
namespace quorva::shell {

struct CommonResponseResult {
  std::string code, message;
  QUORVA_DESCRIBE(CommonResponseResult, void, Fields(code, message));
};

/// The envelope of an answer.
template <class DataSet>
struct ApiResponse {
  // Has the same type for every data set, so one check of the result can serve different requests.
  CommonResponseResult result;
  DataSet dataSet;
  QUORVA_DESCRIBE(ApiResponse, void, Fields(result, dataSet));
};

struct GpsData {
  // All four are text; code that wants to calculate with one has to convert it first.
  std::string r, name, x, y;
  QUORVA_DESCRIBE(GpsData, void, Fields(r, name, x, y));
};

// Files.

struct FileCountDataSet {
  // The count is text here, unlike the `int` count of a file list.
  std::string category, count;
  QUORVA_DESCRIBE(FileCountDataSet, void, Fields(category, count));
};

struct GetFileCountApiResponseDataSet {
  std::vector<FileCountDataSet> countList;
  QUORVA_DESCRIBE(GetFileCountApiResponseDataSet, void, Fields(countList));
};
using GetFileCountApiResponse = ApiResponse<GetFileCountApiResponseDataSet>;

struct FileListDataSet {
  std::string fileId, title, description, category, fileType;
  QUORVA_DESCRIBE(FileListDataSet, void, Fields(fileId, title, description, category, fileType));
};

struct GetFileListApiResponseDataSet {
  // Start at 0, so that a value that is not filled in reads as 0 and not as an undefined number.
  int pgSize = 0, count = 0, pgNum = 0;
  std::vector<FileListDataSet> fileList;
  QUORVA_DESCRIBE(GetFileListApiResponseDataSet, void, Fields(pgSize, count, pgNum, fileList));
};
using GetFileListApiResponse = ApiResponse<GetFileListApiResponseDataSet>;

struct UploadApiResponseDataSet {
  std::string fileId;
  QUORVA_DESCRIBE(UploadApiResponseDataSet, void, Fields(fileId));
};
using UploadApiResponse = ApiResponse<UploadApiResponseDataSet>;

struct DownloadApiResponse {
  CommonResponseResult result;
  Bytes bytes;
  std::string url;
  QUORVA_DESCRIBE(DownloadApiResponse, void, Fields(result, bytes, url));
};

}  // namespace quorva::shell
