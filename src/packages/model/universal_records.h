#pragma once

#include <string>
#include <vector>

#include "packages/model/product_info_data.h"

namespace quorva::packages {

// The envelopes in which records and lists travel to and from a host's package library.

/// An installed package.
struct UniversalProductInfoData {
  Shared<ProductInfoData> pdInfo;
  std::string path;      ///< The folder of its object files.
  std::string platform;  ///< The file name of its platform entry.

  QUORVA_DESCRIBE(UniversalProductInfoData, void, Fields(pdInfo, path, platform));
};

struct UniversalProductInfoDataList {
  ProductInfoList pdInfoList;

  QUORVA_DESCRIBE(UniversalProductInfoDataList, void, Fields(pdInfoList));
};

struct UniversalStringList {
  std::vector<std::string> stringList;

  QUORVA_DESCRIBE(UniversalStringList, void, Fields(stringList));
};

struct UniversalStringArray {
  std::vector<std::string> stringArray;

  QUORVA_DESCRIBE(UniversalStringArray, void, Fields(stringArray));
};

}  // namespace quorva::packages
