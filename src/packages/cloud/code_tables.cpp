#include "packages/cloud/code_tables.h"

#include <span>

namespace quorva::packages {
namespace {

std::optional<std::string> CodeOf(auto value, std::span<const char* const> codes) {
  const auto index = static_cast<std::size_t>(value);
  if (index >= codes.size()) return std::nullopt;
  return codes[index];
}

}  // namespace

std::optional<std::string> CategoryEnum::GetCategoryCode(Category category) {
  static constexpr const char* kCodes[] = {
      "CT_16010101600061000", "CT_16010101600062000", "CT_16010101600063000", "CT_16010101600064000",
      "CT_16010101600065000", "CT_16010101600066000", "CT_16010101600070001", "CT_16010101600070002",
      "CT_16010101600070003", "CT_16010101600070004", "CT_16010101600070005", "CT_16010101600070006",
      "CT_16010101600070007", "CT_16010101600070008", "CT_16010101600070009", "CT_16010101600070010",
      "CT_16010101600070011", "CT_16010101600070012", "CT_16010101600070013", "CT_16010101600070014",
      "CT_16010101600080001", "CT_16010101600080004", "CT_16010101600080005", "CT_16010101600080006"};
  return CodeOf(category, kCodes);
}

std::optional<std::string> CategoryEnum::GetCategoryCode(Category3DModel category) {
  static constexpr const char* kCodes[] = {"CT_16010101100011000", "CT_16010101100012000", "CT_16010101100013000",
                                           "CT_16010101100014000", "CT_16010101100015000", "CT_16010101100016000"};
  return CodeOf(category, kCodes);
}

std::optional<std::string> ProductTypeEnum::GetProductTypeCode(ProductType type) {
  static constexpr const char* kCodes[] = {"1000", "2000", "3000", "4000", "5000", "6000"};
  return CodeOf(type, kCodes);
}

}  // namespace quorva::packages
