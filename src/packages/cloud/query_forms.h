#pragma once

#include <string>
#include <vector>

#include "packages/cloud/api_form.h"
#include "platform/reflect/describe.h"

namespace quorva::packages {

// The requests that read from the cloud. They are sent as GET.

struct LoginForm final : FormOf<OpenAPIType::key> {
  std::string id;
  std::string pass;

  void Write(FormFields& fields) const override;
};

struct CategoryForm final : FormOf<OpenAPIType::category> {
  std::string pdTypeCode;

  void Write(FormFields& fields) const override;
};

struct ProductsForm final : FormOf<OpenAPIType::products> {
  std::string pdTypeCode = "6000";
  std::string categoryCode;
  std::string keyword;
  std::vector<std::string> filterCode;
  std::vector<std::string> filterValue;
  std::string orderCode;
  int firstIndex = 1;
  int lastIndex = 10;

  void Write(FormFields& fields) const override;

  QUORVA_DESCRIBE(ProductsForm, void,
                  Fields(api, api_type, pdTypeCode, categoryCode, keyword, filterCode, filterValue, orderCode,
                         firstIndex, lastIndex));
};

struct ProductsGroupForm final : FormOf<OpenAPIType::products_group> {
  std::string searchVal;
  int firstIndex = 0;
  int lastIndex = 0;

  void Write(FormFields& fields) const override;
};

struct ProductsDerivativesForm final : FormOf<OpenAPIType::products_derivatives> {
  std::vector<std::string> ids;

  void Write(FormFields& fields) const override;
};

struct ProductInfoForm final : FormOf<OpenAPIType::product_info> {
  std::string id;
  std::string qelVer;
  std::vector<std::string> qelOSCode;

  void Write(FormFields& fields) const override;
  std::string LoggedProductId() const override { return id; }
};

struct ProductInfosForm final : FormOf<OpenAPIType::product_infos> {
  std::vector<std::string> ids;

  void Write(FormFields& fields) const override;
};

struct ProductFileForm final : FormOf<OpenAPIType::product_file> {
  std::string fileID;
  std::string fileSeq;
  std::string pdid;  ///< Not sent.

  void Write(FormFields& fields) const override;
  std::string LoggedProductId() const override { return pdid; }
};

struct ProductFileStreamingURLForm final : FormOf<OpenAPIType::product_file_streamingURL> {
  std::string fileID;

  void Write(FormFields& fields) const override;
};

struct ProductStateForm final : FormOf<OpenAPIType::product_state> {
  std::string id;

  void Write(FormFields& fields) const override;
};

struct ProductsOwnForm final : FormOf<OpenAPIType::products_own> {
  std::string firstIndex;
  std::string lastIndex;

  void Write(FormFields& fields) const override;
};

/// The cloud has no address for this operation, so its request can only fail.
struct ProductsCompanyForm final : FormOf<OpenAPIType::products_company> {
  std::string firstIndex;
  std::string lastIndex;
};

struct TavrexProductsForm final : FormOf<OpenAPIType::tavrex_products> {
  std::string id;
  std::string firstIndex;
  std::string lastIndex;

  void Write(FormFields& fields) const override;
};

struct CloudBuildStatusForm final : FormOf<OpenAPIType::product_buildStatusInfo, OpenAPI::member> {
  std::string key;  ///< Not sent: the connection's member key is.
  std::string id;

  void Write(FormFields& fields) const override;
};

}  // namespace quorva::packages
