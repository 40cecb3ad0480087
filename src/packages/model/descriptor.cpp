#include "packages/model/descriptor.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"

namespace quorva::packages {
namespace {

QELData ToPackage(const QELJsonInfo& entry, const char* qelFileName) {
  QELData package{.qelOSVer = entry.qelVer, .qelFileName = qelFileName, .mainVOP = entry.mainVOP};
  for (const VOPJsonInfo& vop : entry.vopList) {
    package.vopList.push_back({vop.vopID, vop.vopType, vop.vopFileSize, vop.vopFileName, vop.vopVer, vop.hash});
  }
  return package;
}

}  // namespace

ProductInfoData DescItem::ToProduct(const std::string& name) const {
  ProductInfoData product{.name = name};
  for (const char* qelFileName : {"Android.qel", "Ios.qel"}) {
    const auto entry = std::ranges::find_if(
        qelList, [&](const QELJsonInfo& listed) { return EqualsIgnoringCase(listed.qelFileName, qelFileName); });
    if (entry != qelList.end()) product.qelList.push_back(ToPackage(*entry, qelFileName));
  }
  return product;
}

DescItem DescJson::ReadFirstItem(const std::filesystem::path& file) {
  const auto descriptor = ParseJson<DescJson>(ReadTextFile(file));
  return descriptor.fileList.empty() ? DescItem() : descriptor.fileList.front();
}

}  // namespace quorva::packages
