#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/base/enum.h"

namespace quorva::packages {

QUORVA_ENUM(OpenAPI, app, member);

/// The cloud's operations. The names make up the paths.
QUORVA_ENUM(OpenAPIType, key, category, products, products_group, products_derivatives, product_info, product_infos,
            product_file, product_file_streamingURL, product_create, product_buildAndCreate, product_update,
            product_buildAndUpdate, product_delete, product_state, product_state_update, products_own, products_company,
            tavrex_products, product_qelBuildAndCreate, product_qelBuildAndUpdate, product_buildStatusInfo);

/// The fields of a form in the order in which they are sent, be it as a query or as a body.
class FormFields final {
 public:
  struct Field {
    std::string name;
    std::vector<std::string> values;  ///< Several are sent as one, with commas between them.
    bool isFile = false;              ///< The value is the path of a file to upload.
  };

  void Add(std::string name, std::string value) { fields_.push_back({std::move(name), {std::move(value)}}); }
  void Add(std::string name, int value) { Add(std::move(name), std::to_string(value)); }
  void AddFile(std::string name, std::string path) { fields_.push_back({std::move(name), {std::move(path)}, true}); }

  /// These three leave out what is empty.
  void AddOptional(std::string name, const std::string& value);
  void AddEach(const std::string& name, std::span<const std::string> values);
  void AddList(std::string name, const std::vector<std::string>& values);

  /// Percent-encoded, without the "?".
  std::string ToQuery() const;
  const std::vector<Field>& All() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

/// Describes one request to the cloud.
struct APIForm {
  explicit APIForm(OpenAPIType type = OpenAPIType::key, OpenAPI api = OpenAPI::app) : api(api), api_type(type) {}
  virtual ~APIForm() = default;

  /// The path below the cloud's address, such as "api/app/product/file.do".
  std::string api_url() const;

  /// Adds what is sent after the request key.
  virtual void Write(FormFields&) const {}

  /// The product whose download record notes where this request went.
  virtual std::string LoggedProductId() const { return {}; }

  OpenAPI api;
  OpenAPIType api_type;
};

/// Fixes the operation of a form.
template <OpenAPIType kType, OpenAPI kApi = OpenAPI::app>
struct FormOf : APIForm {
  FormOf() : APIForm(kType, kApi) {}
};

}  // namespace quorva::packages
