#pragma once

#include <string>
#include <vector>

#include "packages/cloud/api_form.h"

namespace quorva::packages {

// The requests with which a producer changes the catalogue. They are sent as POST; files are given by their paths.

/// What every upload says about its product.
struct ProductListing {
  std::string name;
  std::string categoryCode;
  std::string ver;
  std::string tag;
  std::string desc;
  std::string searchVal;
  std::vector<std::string> screenshots;
  std::string icon;
  std::string unityVer;
};

/// A product that is uploaded as a file.
struct ProductUpload : ProductListing {
  std::string file;
};

/// Whom to tell when the cloud has built an upload.
struct BuildNotice {
  std::string APP_ID;
  std::string PUSH_TYPE;
  std::string PUSH_KEY;
  std::vector<std::string> fileIDList;
};

/// Carried by the forms, but never sent.
struct ProductSounds {
  std::vector<std::string> soundNames;
  std::vector<std::string> soundFiles;
};

/// The kind of a new product; only `pdTypeCode` is sent.
struct ProductKind {
  std::string pdTypeCode;
  std::string tmToolCode;
  std::string tmFormatCode;
};

/// A product that the cloud builds from a source repository.
struct RepositoryBuild : ProductListing {
  std::string key;  ///< Not sent: the connection's member key is.
  std::string pdTypeCode;
  std::string scmType;
  std::string repositoryHost;
  std::string repositoryURL;
  std::string branchName;
  std::string userId;
  std::string userPassword;
  std::string qypName;
  std::string buildPlatform;
  std::string emailAddress;
  std::string subCategoryCd;
};

struct ProductCreateForm final : FormOf<OpenAPIType::product_create>, ProductKind, ProductUpload, ProductSounds {
  void Write(FormFields& fields) const override;
};

struct ProductBuildAndCreateForm final : FormOf<OpenAPIType::product_buildAndCreate>,
                                         ProductKind,
                                         ProductUpload,
                                         BuildNotice {
  void Write(FormFields& fields) const override;
};

struct ProductUpdateForm final : FormOf<OpenAPIType::product_update>, ProductUpload, ProductSounds {
  std::string id;

  void Write(FormFields& fields) const override;
};

/// Its `BuildNotice` is not sent.
struct ProductBuildAndUpdateForm final : FormOf<OpenAPIType::product_buildAndUpdate>, ProductUpload, BuildNotice {
  std::string id;

  void Write(FormFields& fields) const override;
};

struct ProductDeleteForm final : FormOf<OpenAPIType::product_delete> {
  std::string id;

  void Write(FormFields& fields) const override;
};

struct ProductStateUpdateForm final : FormOf<OpenAPIType::product_state_update> {
  std::string id;
  std::string requestType;

  void Write(FormFields& fields) const override;
};

struct CloudBuildCreateForm final : FormOf<OpenAPIType::product_qelBuildAndCreate, OpenAPI::member>, RepositoryBuild {
  void Write(FormFields& fields) const override;
};

struct CloudBuildUpdateForm final : FormOf<OpenAPIType::product_qelBuildAndUpdate, OpenAPI::member>, RepositoryBuild {
  std::string id;

  void Write(FormFields& fields) const override;
};

}  // namespace quorva::packages
