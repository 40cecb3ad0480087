#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "packages/error_code.h"
#include "packages/model/api_answers.h"
#include "packages/model/vop.h"

namespace quorva::packages {

// How a caller hears of an operation that takes time. Callbacks come on the main thread, and any may be empty.
// An operation ends with one call of `onComplete` or of `onError`.

/// Stands for the `Timeout` of the request's configuration.
inline constexpr int kConfiguredTimeout = -1;

template <class Result>
struct RequestOptions {
  Callback<void(const Result&)> onComplete;
  ErrorHandler onError;
  ProgressHandler onProgress;        ///< For downloads, and for the portable back-end's product list.
  std::string config;                ///< The tag of a configuration; empty for the default one.
  int timeout = kConfiguredTimeout;  ///< In seconds; for downloads only.
};

using DownloadOptions = RequestOptions<Shared<IQEL>>;
using ProductInfoOptions = RequestOptions<Shared<ProductInfoData>>;
using ProductInfosOptions = RequestOptions<std::vector<ProductInfosData>>;
using ProductListOptions = RequestOptions<std::vector<ProductsData>>;

/// Receives the size of an object in bytes.
using SizeHandler = Callback<void(std::int64_t)>;

/// One fixed version of a package; none stands for the current one.
using PackageVersion = std::optional<std::string>;

/// Which record to ask the cloud for.
struct ProductQuery {
  std::string pdId;
  PackageVersion qelVer;
  std::optional<std::vector<std::string>> qelOsCode;  ///< Leaves only the packages of these operating systems.
};

}  // namespace quorva::packages
