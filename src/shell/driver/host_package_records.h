#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packages/model/api_answers.h"

/// The JSON in which the host asks about packages, and is answered.
/// Plain values, made for one request or answer.
namespace quorva::shell {

constexpr double kMegabytesPerByte = 0.000001;

constexpr const char* ResultCode_SUCCESS = "1000";
constexpr const char* ResultCode_ERROR_FAIL = "2000";

/// The cloud's records of all products in the host's menu.
struct QELUpdateSizeResult {
  std::string resultCode;  ///< Usable only if "200".
  std::vector<packages::ProductInfosData> infoList;

  QUORVA_DESCRIBE(QELUpdateSizeResult, void, Fields(resultCode, infoList));
};

struct NodeQELUpdateSizeDataset {
  std::optional<QELUpdateSizeResult> result;

  QUORVA_DESCRIBE(NodeQELUpdateSizeDataset, void, Fields(result));
};

struct NodeQelJsonData {
  std::string nodeId;
  double updateSize = 0;  ///< Megabytes still to download.

  QUORVA_DESCRIBE(NodeQelJsonData, void, Fields(nodeId, updateSize));
};

struct NodeQelSizeCheckResult {
  std::string isSuccess;  ///< "n" if any node could not be sized; such a node has no row.
  std::vector<NodeQelJsonData> nodeInfoList;

  QUORVA_DESCRIBE(NodeQelSizeCheckResult, void, Fields(isSuccess, nodeInfoList));
};

/// A group of products, under a key of the host's choosing.
struct LocalQELSizeRequestData {
  std::string contentKey;
  std::optional<std::vector<std::string>> pidList;  ///< Without it, the answer has no row.

  QUORVA_DESCRIBE(LocalQELSizeRequestData, void, Fields(contentKey, pidList));
};

struct LocalQELSizeRequest {
  std::string requestCode;
  std::vector<LocalQELSizeRequestData> dataList;

  QUORVA_DESCRIBE(LocalQELSizeRequest, void, Fields(requestCode, dataList));
};

struct LocalQELSizeData {
  std::string contentKey;
  double contentSize = 0;  ///< Bytes installed.

  QUORVA_DESCRIBE(LocalQELSizeData, void, Fields(contentKey, contentSize));
};

struct LocalQELSizeResult {
  std::string resultCode;
  std::vector<LocalQELSizeData> dataList;

  QUORVA_DESCRIBE(LocalQELSizeResult, void, Fields(resultCode, dataList));
};

struct TargetQELListResult {
  std::string resultCode;
  std::vector<std::string> pidList;  ///< The products that could not be deleted.

  QUORVA_DESCRIBE(TargetQELListResult, void, Fields(resultCode, pidList));
};

}  // namespace quorva::shell
