#pragma once

#include <string>
#include <vector>

#include "packages/cloud/query_forms.h"
#include "packages/requests.h"

namespace quorva::packages {

// Questions to the cloud's catalogue. A refusal reaches `onError` with the cloud's own result code.

/// The record gets the id that was asked for, whatever the cloud sent.
void RequestProductInfo(const ProductQuery& query, ProductInfoOptions options);
void RequestProductInfos(const std::vector<std::string>& pdIds, ProductInfosOptions options);
void RequestProductList(const ProductsForm& form, ProductListOptions options);

}  // namespace quorva::packages
