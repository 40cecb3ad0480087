#pragma once

#include <string>
#include <utility>

#include "packages/model/product_info_data.h"
#include "packages/model/vop.h"

namespace quorva::packages {

/// What the application knows of one package of a content node.
struct ContentQELInfo {
  ContentQELInfo(std::string pid, std::string qelName) : pid(std::move(pid)), qelName(std::move(qelName)) {}

  const std::string& qelData() const { return pid; }

  std::string pid;
  std::string qelName;
  double fileSize = 0;                 ///< Bytes still to download.
  Shared<ProductInfoData> pdInfoData;  ///< The record to download from.
  Shared<IQEL> localQel;               ///< The package, once it is installed.
};

}  // namespace quorva::packages
