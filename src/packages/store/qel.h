#pragma once

#include <memory>
#include <vector>

#include "packages/model/descriptor.h"
#include "packages/model/product_info_data.h"
#include "packages/model/vop.h"

namespace quorva::packages {

/// The installed files of one product for one platform, as a list of package objects.
/// Starting and stopping it starts and stops its main object.
class QEL final : public IQEL, public std::enable_shared_from_this<QEL> {
 public:
  /// Opens the platform entry `qelName` of a record over the folder `path`. An object of an unknown type becomes a
  /// `MiscellaneousVOP`. Null without such an entry, or if one of its file names leads out of the folder.
  static Shared<QEL> Open(const ProductInfoData& productInfo, std::string_view qelName, std::filesystem::path path);

  /// Opens an entry of a descriptor. Only objects whose `vopID` is a key of the plug-in table are made.
  static Shared<QEL> Open(const QELJsonInfo& qelJsonInfo, std::filesystem::path path);

  const std::string& ProductId() const override { return mId; }
  const std::filesystem::path& GetPath() const override { return mPath; }
  std::vector<Shared<IVOP>> VOPS() override;
  Shared<IVOP> GetMainVOP() override;
  Shared<IVOP> GetVOP(std::string_view name) override;
  using IQEL::GetVOP;
  bool IsScriptIncluded() const override;

  const std::string& ID() const override { return mId; }
  const std::string& Name() const override { return mName; }
  const std::string& Version() const override { return mVersion; }
  void Start() override;
  Task CoStart() override;
  void Stop() override;

 private:
  QEL(std::string id, std::string name, std::string version, std::filesystem::path path);

  void Append(std::unique_ptr<IVOP> vop, std::string_view mainVOP);
  Shared<IVOP> HandleOf(IVOP* vop);

  std::string mId;
  std::string mName;
  std::string mVersion;
  std::filesystem::path mPath;
  std::vector<std::unique_ptr<IVOP>> mVops;
  IVOP* mMainVOP = nullptr;
};

}  // namespace quorva::packages
