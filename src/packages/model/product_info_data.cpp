#include "packages/model/product_info_data.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"

namespace quorva::packages {
namespace {

template <class To>
To WithEmbeddedFieldsOf(const auto& from) {
  To to;
  to.resultCode = from.resultCode;
  to.pdId = from.pdId;
  to.pdTypeCode = from.pdTypeCode;
  to.ver = from.ver;
  to.categoryCode = from.categoryCode;
  to.desc = from.desc;
  to.fileID = from.fileID;
  to.name = from.name;
  to.qelList = from.qelList;
  return to;
}

}  // namespace

const VOPData* QELData::FindObject(std::string_view vopFileName) const {
  const auto found = std::ranges::find(vopList, vopFileName, &VOPData::vopFileName);
  return found == vopList.end() ? nullptr : &*found;
}

const QELData* ProductInfoData::FindPackage(std::string_view qelName) const {
  for (const QELData& entry : qelList) {
    if (EqualsIgnoringCase(entry.qelFileName, qelName)) return &entry;
  }
  return nullptr;
}

QELData* ProductInfoData::FindPackage(std::string_view qelName) {
  return const_cast<QELData*>(std::as_const(*this).FindPackage(qelName));
}

EmbededProductInfoData EmbededProductInfoData::Clone(const ProductInfoData& src) {
  return WithEmbeddedFieldsOf<EmbededProductInfoData>(src);
}

Shared<ProductInfoData> EmbededProductInfoData::ConvertToProductInfoData() const {
  return MakeShared<ProductInfoData>(WithEmbeddedFieldsOf<ProductInfoData>(*this));
}

}  // namespace quorva::packages
