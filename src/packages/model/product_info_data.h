#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"
#include "platform/reflect/describe.h"

namespace quorva::packages {

// A product has one package (QEL) for each platform, and a package consists of objects (VOP). These records describe
// that tree to the cloud, the registry and the host alike. Sizes are in bytes.

/// One object of a package.
struct VOPData {
  std::string vopID;
  int vopType = 0;  ///< A `VOPType`.
  std::int64_t vopFileSize = 0;
  std::string vopFileName;  ///< Its file in the package folder, and the name by which content finds it.
  std::string vopVer;
  std::string hash;  ///< SHA-256 in hexadecimal; checked for code modules only.
  int vopDownloadCount = 0;
  std::string fileSeq;  ///< Names the object's file within the product's file group.

  static VOPData Clone(const VOPData& src) { return src; }

  QUORVA_DESCRIBE(VOPData, void,
                  Fields(vopID, vopType, vopFileSize, vopFileName, vopVer, hash, vopDownloadCount, fileSeq));
};

/// The package of one platform.
struct QELData {
  std::string qelOSCode;
  std::string qelVRCode;
  std::string qelStereoCode;
  std::string qelDeviceCode;
  std::string qelSDKCode;
  std::string qelOSVer;
  std::int64_t qelFileSize = 0;
  std::string qelFileName;  ///< Names the platform, as "android.qel" does, in any letter case.
  std::string qelVer;
  std::string mainVOP;
  int qelDownloadCount = 0;
  std::string fileSeq;  ///< Names the archive within the product's file group.
  std::vector<VOPData> vopList;

  static QELData Clone(const QELData& src) { return src; }

  /// The first object of exactly that name, or null.
  const VOPData* FindObject(std::string_view vopFileName) const;

  QUORVA_DESCRIBE(QELData, void,
                  Fields(qelOSCode, qelVRCode, qelStereoCode, qelDeviceCode, qelSDKCode, qelOSVer, qelFileSize,
                         qelFileName, qelVer, mainVOP, qelDownloadCount, fileSeq, vopList));
};

/// The cloud's record of a product's package-map file.
struct QEMData {
  std::int64_t qemFileSize = 0;
  std::string qemFileName;
  std::string qemVer;
  int qemDownloadCount = 0;
  std::string fileSeq;

  QUORVA_DESCRIBE(QEMData, void, Fields(qemFileSize, qemFileName, qemVer, qemDownloadCount, fileSeq));
};

/// The cloud's record of a product's authoring package.
struct UNPData {
  std::int64_t unpFileSize = 0;
  std::string unpFileName;
  std::string unpVer;
  int unpDownloadCount = 0;
  std::string fileSeq;

  QUORVA_DESCRIBE(UNPData, void, Fields(unpFileSize, unpFileName, unpVer, unpDownloadCount, fileSeq));
};

struct ScreenshotURL {
  std::string url;

  QUORVA_DESCRIBE(ScreenshotURL, void, Fields(url));
};

/// One product. It has identity: a download writes into the caller's record, and the registry then keeps that record.
struct ProductInfoData {
  std::string resultCode;
  std::string pdId;
  std::string pdStateCode;
  std::string pdTypeCode;
  Shared<std::vector<ScreenshotURL>> screenshotURLList = MakeShared<std::vector<ScreenshotURL>>();
  std::string name;
  std::string categoryCode;
  std::string desc;
  double evaluationGrade = 0;
  std::string producerID;
  std::string regDate;
  std::string ver;
  int downloadCount = 0;
  int readCount = 0;
  std::int64_t fileSize = 0;
  std::string fileName;
  std::string fileID;  ///< The product's file group in the cloud.
  std::string searchVal;
  std::string iconURL;
  std::string unityVer;
  std::vector<QELData> qelList;
  std::string serverTag;          ///< The configuration that it was downloaded under; part of its folder's name.
  std::string accessTime;         ///< When the registry last handed it out.
  std::int64_t realFileSize = 0;  ///< What a pending update would download. Not part of the JSON form.

  /// A record with packages and objects of its own; only the screenshot list stays shared.
  static Shared<ProductInfoData> Clone(const ProductInfoData& src) { return MakeShared<ProductInfoData>(src); }

  /// The platform entry: the first package of that file name, ignoring case, or null.
  const QELData* FindPackage(std::string_view qelName) const;
  QELData* FindPackage(std::string_view qelName);

  QUORVA_DESCRIBE(ProductInfoData, void,
                  Fields(resultCode, pdId, pdStateCode, pdTypeCode, screenshotURLList, name, categoryCode, desc,
                         evaluationGrade, producerID, regDate, ver, downloadCount, readCount, fileSize, fileName,
                         fileID, searchVal, iconURL, unityVer, qelList, serverTag, accessTime));
};

using ProductInfoList = std::vector<Shared<ProductInfoData>>;

/// The reduced record of a product that is delivered inside the application.
struct EmbededProductInfoData {
  std::string resultCode;
  std::string pdId;
  std::string pdTypeCode;
  std::string ver;
  std::string categoryCode;
  std::string desc;
  std::string fileID;
  std::string name;
  std::vector<QELData> qelList;

  static EmbededProductInfoData Clone(const ProductInfoData& src);
  Shared<ProductInfoData> ConvertToProductInfoData() const;

  QUORVA_DESCRIBE(EmbededProductInfoData, void,
                  Fields(resultCode, pdId, pdTypeCode, ver, categoryCode, desc, fileID, name, qelList));
};

}  // namespace quorva::packages
