#pragma once

#include <string>
#include <vector>

#include "packages/qel_platform.h"
#include "platform/assets/text_asset.h"

namespace quorva::packages {

struct StreamingQEL {
  std::string pdid;
  AssetRef<TextAsset> productInfoDataJson;  ///< Holds a `ProductInfoData`.

  QUORVA_DESCRIBE(StreamingQEL, void, Fields(pdid, productInfoDataJson));
};

/// One shipped package, as the main and as the development server know it.
struct StreamingQELData {
  std::string folderName;
  StreamingQEL main;
  StreamingQEL dev;

  QUORVA_DESCRIBE(StreamingQELData, void, Fields(folderName, main, dev));
};

class StreamingQELSetting final : public Asset {
 public:
  std::vector<StreamingQELData> list;

  QUORVA_DESCRIBE(StreamingQELSetting, Asset, Fields(list));
};

/// The part of `OrvantBrowser` that installs packages from the application's packaged data.
/// All work is done inside the call, and a failure of the disk throws.
class ShippedPackages {
 public:
  ShippedPackages() = delete;

  /// Makes the shipped packages the whole registry.
  static void SetLocalPackage(const StreamingQELSetting& settingData);

  /// Copies every folder of the packaged data among the installed products, and renames those that the setting lists
  /// after their product ids. Meant for a first start: a file that is there already is a failure.
  static void DuplicationStreamingAssetToPersidentPath(const StreamingQELSetting& settingData);

  /// Unpacks each entry's archive, "`folderName`.zip", among the installed products.
  static void DuplicationStreamingAssetToPersidentPath_Android(const StreamingQELSetting& settingData);

  /// Unpacks and registers each product under "EmbededProduct/<platform>" that has no folder yet.
  static void UnpackEmbededProduct(QELPlatform platform);
};

}  // namespace quorva::packages
