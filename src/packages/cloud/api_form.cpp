#include "packages/cloud/api_form.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/text.h"
#include "platform/net/http.h"

namespace quorva::packages {

void FormFields::AddOptional(std::string name, const std::string& value) {
  if (!value.empty()) Add(std::move(name), value);
}

void FormFields::AddEach(const std::string& name, std::span<const std::string> values) {
  for (const std::string& value : values) AddOptional(name, value);
}

void FormFields::AddList(std::string name, const std::vector<std::string>& values) {
  if (!values.empty()) fields_.push_back({std::move(name), values});
}

std::string FormFields::ToQuery() const {
  std::vector<std::string> pairs;
  for (Field field : fields_) {
    std::ranges::transform(field.values, field.values.begin(), UrlEncode);
    pairs.push_back(field.name + "=" + Join(field.values, ","));
  }
  return Join(pairs, "&");
}

std::string APIForm::api_url() const {
  return fmt::format("api/{0}/{1}.do", EnumName(api), Replace(EnumName(api_type), "_", "/"));
}

}  // namespace quorva::packages
