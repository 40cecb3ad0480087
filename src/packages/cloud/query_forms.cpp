#include "packages/cloud/query_forms.h"

namespace quorva::packages {

void LoginForm::Write(FormFields& fields) const {
  fields.Add("id", id);
  fields.Add("pass", pass);
}

void CategoryForm::Write(FormFields& fields) const { fields.Add("pdTypeCode", pdTypeCode); }

void ProductsForm::Write(FormFields& fields) const {
  fields.Add("pdTypeCode", pdTypeCode);
  fields.Add("firstIndex", firstIndex);
  fields.Add("lastIndex", lastIndex);
  fields.AddOptional("categoryCode", categoryCode);
  fields.AddOptional("keyword", keyword);
  fields.AddEach("filterCode", filterCode);
  fields.AddEach("filterValue", filterValue);
  fields.AddOptional("orderCode", orderCode);
}

void ProductsGroupForm::Write(FormFields& fields) const {
  fields.Add("searchVal", searchVal);
  fields.Add("firstIndex", firstIndex);
  fields.Add("lastIndex", lastIndex);
}

void ProductsDerivativesForm::Write(FormFields& fields) const { fields.AddEach("ids", ids); }

void ProductInfoForm::Write(FormFields& fields) const {
  fields.Add("id", id);
  fields.AddOptional("qelVer", qelVer);
  fields.AddList("qelOSCode", qelOSCode);
}

void ProductInfosForm::Write(FormFields& fields) const {
  for (const std::string& id : ids) fields.Add("ids", id);
}

void ProductFileForm::Write(FormFields& fields) const {
  fields.Add("fileID", fileID);
  fields.Add("fileSeq", fileSeq);
}

void ProductFileStreamingURLForm::Write(FormFields& fields) const { fields.Add("fileID", fileID); }

void ProductStateForm::Write(FormFields& fields) const { fields.Add("id", id); }

void ProductsOwnForm::Write(FormFields& fields) const {
  fields.Add("firstIndex", firstIndex);
  fields.Add("lastIndex", lastIndex);
}

void TavrexProductsForm::Write(FormFields& fields) const {
  fields.Add("id", id);
  fields.Add("firstIndex", firstIndex);
  fields.AddOptional("lastIndex", lastIndex);
}

void CloudBuildStatusForm::Write(FormFields& fields) const { fields.Add("id", id); }

}  // namespace quorva::packages
