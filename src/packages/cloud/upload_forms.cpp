#include "packages/cloud/upload_forms.h"

namespace quorva::packages {
namespace {

void WriteDescription(const ProductListing& listing, FormFields& fields) {
  fields.Add("categoryCode", listing.categoryCode);
  fields.AddOptional("ver", listing.ver);
  fields.AddOptional("tag", listing.tag);
  fields.Add("desc", listing.desc);
  fields.AddOptional("searchVal", listing.searchVal);
}

void WriteUpload(const ProductUpload& upload, FormFields& fields) {
  fields.Add("name", upload.name);
  WriteDescription(upload, fields);
  fields.AddOptional("unityVer", upload.unityVer);
  fields.AddFile("file", upload.file);
  for (const std::string& screenshot : upload.screenshots) fields.AddFile("screenshots", screenshot);
  fields.AddFile("icon", upload.icon);
}

/// The cloud expects the blanks at the ends of these names.
void WriteBuild(const RepositoryBuild& build, FormFields& fields) {
  fields.Add("pdTypeCode", build.pdTypeCode);
  fields.Add("name ", build.name);
  WriteDescription(build, fields);
  for (const std::string& screenshot : build.screenshots) {
    if (!screenshot.empty()) fields.AddFile("screenshots", screenshot);
  }
  fields.AddFile("icon", build.icon);
  fields.Add("scmType", build.scmType);
  fields.Add("repositoryHost ", build.repositoryHost);
  fields.Add("repositoryURL  ", build.repositoryURL);
  fields.Add("branchName ", build.branchName);
  fields.Add("userId ", build.userId);
  fields.Add("userPassword ", build.userPassword);
  fields.Add("qypName ", build.qypName);
  fields.Add("buildPlatform ", build.buildPlatform);
  fields.Add("unityVer ", build.unityVer);
  fields.Add("emailAddress ", build.emailAddress);
  fields.AddOptional("subCategoryCd", build.subCategoryCd);
}

}  // namespace

void ProductCreateForm::Write(FormFields& fields) const {
  fields.Add("pdTypeCode", pdTypeCode);
  WriteUpload(*this, fields);
}

void ProductBuildAndCreateForm::Write(FormFields& fields) const {
  fields.Add("pdTypeCode", pdTypeCode);
  WriteUpload(*this, fields);
  fields.Add("APP_ID", APP_ID);
  fields.Add("PUSH_TYPE", PUSH_TYPE);
  fields.Add("PUSH_KEY", PUSH_KEY);
  fields.AddEach("fileIDList", fileIDList);
}

void ProductUpdateForm::Write(FormFields& fields) const {
  fields.Add("id", id);
  WriteUpload(*this, fields);
}

void ProductBuildAndUpdateForm::Write(FormFields& fields) const {
  fields.Add("id", id);
  WriteUpload(*this, fields);
}

void ProductDeleteForm::Write(FormFields& fields) const { fields.Add("id", id); }

void ProductStateUpdateForm::Write(FormFields& fields) const {
  fields.Add("id", id);
  fields.Add("requestType", requestType);
}

void CloudBuildCreateForm::Write(FormFields& fields) const { WriteBuild(*this, fields); }

void CloudBuildUpdateForm::Write(FormFields& fields) const {
  fields.Add("id", id);
  WriteBuild(*this, fields);
}

}  // namespace quorva::packages
