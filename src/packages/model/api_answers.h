#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packages/model/product_info_data.h"

namespace quorva::packages {

// The cloud's answers. Each is an object whose one member, "result", holds a result code and the payload.

inline constexpr std::string_view kResultSuccess = "200";

template <class Payload>
struct APIAnswer {
  Shared<Payload> result;

  QUORVA_DESCRIBE(APIAnswer, void, Fields(result));
};

struct LoginData {
  std::string resultCode;
  std::string key;

  QUORVA_DESCRIBE(LoginData, void, Fields(resultCode, key));
};

struct CategoryData {
  std::string code;
  std::string name;
  int order = 0;
  std::vector<CategoryData> subCategoryList;

  QUORVA_DESCRIBE(CategoryData, void, Fields(code, name, order, subCategoryList));
};

struct CategoryDataWrapper {
  std::string resultCode;
  std::vector<CategoryData> categoryList;

  QUORVA_DESCRIBE(CategoryDataWrapper, void, Fields(resultCode, categoryList));
};

/// One row of the catalogue.
struct ProductsData {
  std::string id;
  std::string thumbnailURL;
  std::string name;
  std::string desc;
  std::string regDate;
  std::string tmFormatCode;
  int downloadCount = 0;
  double evaluationGrade = 0;
  std::string pdTypeCode;
  std::string iconURL;

  QUORVA_DESCRIBE(ProductsData, void,
                  Fields(id, thumbnailURL, name, desc, regDate, tmFormatCode, downloadCount, evaluationGrade,
                         pdTypeCode, iconURL));
};

struct ProductsDataWrapper {
  std::string resultCode;
  std::vector<ProductsData> productList;

  QUORVA_DESCRIBE(ProductsDataWrapper, void, Fields(resultCode, productList));
};

/// A product's record under its id, which the record itself need not carry.
struct ProductInfosData {
  std::string id;
  Shared<ProductInfoData> info;

  QUORVA_DESCRIBE(ProductInfosData, void, Fields(id, info));
};

struct ProductInfosDataJson {
  std::string resultCode;
  std::vector<ProductInfosData> infoList;

  QUORVA_DESCRIBE(ProductInfosDataJson, void, Fields(resultCode, infoList));
};

struct ProductFileStreamingURLData {
  std::string resultCode;
  std::string url;

  QUORVA_DESCRIBE(ProductFileStreamingURLData, void, Fields(resultCode, url));
};

struct ProductCreateJsonData {
  std::string resultCode;
  std::string id;

  QUORVA_DESCRIBE(ProductCreateJsonData, void, Fields(resultCode, id));
};

struct ProductUpdateJsonData {
  std::string resultCode;

  QUORVA_DESCRIBE(ProductUpdateJsonData, void, Fields(resultCode));
};

struct ProductStateData {
  std::string resultCode;
  std::string pdStateCode;

  QUORVA_DESCRIBE(ProductStateData, void, Fields(resultCode, pdStateCode));
};

struct ProductsOwnData {
  std::string id;
  std::string pdStateCode;
  std::string pdTypeCode;
  std::string producerID;
  std::string thumbnailURL;
  std::string name;
  std::string desc;
  std::string regDate;
  std::string tmFormatCode;
  std::string qelDeviceCode;
  int downloadCount = 0;
  float evaluationGrade = 0;
  std::string rejectDesc;

  QUORVA_DESCRIBE(ProductsOwnData, void,
                  Fields(id, pdStateCode, pdTypeCode, producerID, thumbnailURL, name, desc, regDate, tmFormatCode,
                         qelDeviceCode, downloadCount, evaluationGrade, rejectDesc));
};

struct ProductsOwnDataWrapper {
  std::string resultCode;
  std::vector<ProductsOwnData> productList;

  QUORVA_DESCRIBE(ProductsOwnDataWrapper, void, Fields(resultCode, productList));
};

struct TavrexProductsListJsonData {
  std::string id;
  std::string thumbnailURL;
  std::string name;
  std::string desc;
  std::string regDate;

  QUORVA_DESCRIBE(TavrexProductsListJsonData, void, Fields(id, thumbnailURL, name, desc, regDate));
};

struct TavrexProductsJsonData {
  std::string resultCode;
  std::vector<TavrexProductsListJsonData> productList;

  QUORVA_DESCRIBE(TavrexProductsJsonData, void, Fields(resultCode, productList));
};

struct CloudBuildStatusJsonData {
  std::string resultCode;
  std::string prodId;
  std::string buildStatusCode;
  std::string buildStatusDesc;
  std::string buildFailMessage;

  QUORVA_DESCRIBE(CloudBuildStatusJsonData, void,
                  Fields(resultCode, prodId, buildStatusCode, buildStatusDesc, buildFailMessage));
};

using CloudBuildCreateJsonData = ProductCreateJsonData;
using CloudBuildUpdateJsonData = ProductUpdateJsonData;

using LoginJson = APIAnswer<LoginData>;
using CategoryJson = APIAnswer<CategoryDataWrapper>;
using ProductsJson = APIAnswer<ProductsDataWrapper>;
using ProductInfoJson = APIAnswer<ProductInfoData>;
using ProductInfosJson = APIAnswer<ProductInfosDataJson>;
using ProductFileStreamingURLJson = APIAnswer<ProductFileStreamingURLData>;
using ProductCreateJson = APIAnswer<ProductCreateJsonData>;
using ProductUpdateJson = APIAnswer<ProductUpdateJsonData>;
using ProductStateJson = APIAnswer<ProductStateData>;
using ProductsOwnJson = APIAnswer<ProductsOwnDataWrapper>;
using TavrexProductsJson = APIAnswer<TavrexProductsJsonData>;
using CloudBuildCreateJson = APIAnswer<ProductCreateJsonData>;
using CloudBuildUpdateJson = APIAnswer<ProductCreateJsonData>;
using CloudBuildStatusJson = APIAnswer<CloudBuildStatusJsonData>;

}  // namespace quorva::packages
