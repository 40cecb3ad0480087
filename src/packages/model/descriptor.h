#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "packages/model/product_info_data.h"

namespace quorva::packages {

// The package descriptor: the file that lies beside a product's archives and lists what is in them.

inline constexpr const char* kDescriptorFileName = "desc.json";

/// One object; the fields mean what they do in `VOPData`.
struct VOPJsonInfo {
  std::string vopID;
  int vopType = 0;
  std::int64_t vopFileSize = 0;
  std::string vopFileName;
  std::string vopVer;
  std::string hash;

  QUORVA_DESCRIBE(VOPJsonInfo, void, Fields(vopID, vopType, vopFileSize, vopFileName, vopVer, hash));
};

/// The package of one platform; the fields mean what they do in `QELData`.
struct QELJsonInfo {
  std::string qelOSCode;
  std::string qelVRCode;
  std::string qelStereoCode;
  std::string qelDeviceCode;
  std::string qelSDKCode;
  std::string qelOSVer;
  std::int64_t qelFileSize = 0;
  std::string qelFileName;  ///< A `ValidBuildTarget` followed by ".qel".
  std::string qelVer;
  std::vector<VOPJsonInfo> vopList;
  std::string mainVOP;

  QUORVA_DESCRIBE(QELJsonInfo, void,
                  Fields(qelOSCode, qelVRCode, qelStereoCode, qelDeviceCode, qelSDKCode, qelOSVer, qelFileSize,
                         qelFileName, qelVer, vopList, mainVOP));
};

/// The product's authoring package.
struct UnityPackageInfo {
  std::int64_t unpFileSize = 0;
  std::string unpFileName;
  std::string unpVer;

  QUORVA_DESCRIBE(UnityPackageInfo, void, Fields(unpFileSize, unpFileName, unpVer));
};

/// The product's package-map file.
struct QEMInfo {
  std::int64_t qemFileSize = 0;
  std::string qemFileName;
  std::string qemVer;

  QUORVA_DESCRIBE(QEMInfo, void, Fields(qemFileSize, qemFileName, qemVer));
};

struct DescItem {
  std::vector<QELJsonInfo> qelList;
  UnityPackageInfo unp;
  QEMInfo qem;

  /// A product without an id that holds the Android and the iOS package, where there are any.
  ProductInfoData ToProduct(const std::string& name) const;

  QUORVA_DESCRIBE(DescItem, void, Fields(qelList, unp, qem));
};

struct DescJson {
  std::vector<DescItem> fileList;

  /// The only item that counts; an empty one if the file lists none. Throws if the file cannot be read.
  static DescItem ReadFirstItem(const std::filesystem::path& file);

  QUORVA_DESCRIBE(DescJson, void, Fields(fileList));
};

}  // namespace quorva::packages
