#include "packages/backends/host_backend.h"

#include "packages/backends/local_packages.h"
#include "packages/backends/orvant_browser_object.h"
#include "packages/host/read_answer.h"
#include "packages/model/universal_records.h"
#include "packages/store/layout.h"

namespace quorva::packages {
namespace {

/// Leaves the callbacks with the receiver and calls one of the library's asynchronous functions with their key.
template <class Result>
void Request(const HostLibrary& library, const auto& function, const RequestOptions<Result>& options,
             const auto&... arguments) {
  if (library.CheckPlatform()) function(OrvantBrowserObject::Instance()->Expect(options), arguments...);
}

/// The same for a download, whose time-out is always the last argument.
void Download(const HostLibrary& library, const auto& function, const DownloadOptions& options,
              const auto&... arguments) {
  Request(library, function, options, arguments..., std::to_string(options.timeout));
}

template <class Record>
std::optional<std::vector<std::string>> ReadNames(const HostLibrary::Answer& answer,
                                                  std::vector<std::string> Record::*names) {
  if (!answer || answer->empty()) return std::nullopt;
  return ReadAnswer<Record>(answer).*names;
}

}  // namespace

HostBackend::HostBackend(const HostLibrary& library) : library_(library) {
  // The host may send its log records before the first request.
  OrvantBrowserObject::Instance();
}

void HostBackend::Init(const BrowserCoreConfigRuntime& config) {
  if (library_.CheckPlatform()) library_.initialize(ToJson(config).Dump(), Application::Current().engineVersion);
}

void HostBackend::InitPlatformInfo(const std::string& deviceInfo, const std::string& osInfo,
                                   const std::string& serviceInfo) {
  if (library_.CheckPlatform()) library_.initPlatformInfo(deviceInfo, osInfo, serviceInfo);
}

std::string HostBackend::GetPlatformQelName(QELPlatform platform) const { return HostQelName(platform); }
std::string HostBackend::GetOsCode(QELPlatform platform) const { return HostOsCode(platform); }

Shared<IQEL> HostBackend::GetLocalQEL(const std::string& pdId, QELPlatform) {
  return library_.CheckPlatform() ? OpenHostPackage(library_.getLocalQel(pdId)) : nullptr;
}

Shared<IQEL> HostBackend::GetLocalVersionedQEL(const std::string& pdId, const std::string& qelVer, QELPlatform) {
  return library_.CheckPlatform() ? OpenHostPackage(library_.getLocalQelWithVersion(pdId, qelVer)) : nullptr;
}

Shared<IQEL> HostBackend::GetLocalQELByName(const std::string& name, QELPlatform) {
  return library_.CheckPlatform() ? OpenHostPackage(library_.getLocalQelByName(name)) : nullptr;
}

Shared<ProductInfoData> HostBackend::GetLocalProductInfoData(const std::string& pdId, QELPlatform) {
  return library_.CheckPlatform() ? ReadAnswer<Shared<ProductInfoData>>(library_.getLocalQelInfo(pdId)) : nullptr;
}

std::vector<std::string> HostBackend::GetLocalProductIds() {
  return ReadAnswer<UniversalStringList>(library_.getLocalProductIds()).stringList;
}

void HostBackend::GetProductList(const ProductsForm& form, ProductListOptions options) {
  Request(library_, library_.getServerQelList, options, ToJson(form).Dump());
}

void HostBackend::GetProductInfo(const ProductQuery& query, ProductInfoOptions options) {
  const auto& [pdId, qelVer, qelOsCode] = query;
  const std::string osCodes = qelOsCode ? ToJson(UniversalStringList{*qelOsCode}).Dump() : "";
  if (qelVer && qelOsCode) {
    Request(library_, library_.getServerQelInfoMultiOSWithVersion, options, pdId, *qelVer, osCodes);
  } else if (qelVer) {
    Request(library_, library_.getServerQelInfoSpecificVersion, options, pdId, *qelVer);
  } else if (qelOsCode && !qelOsCode->empty()) {
    Request(library_, library_.getServerQelInfoMultiOS, options, pdId, osCodes);
  } else {
    Request(library_, library_.getServerQelInfo, options, pdId);
  }
}

void HostBackend::GetProductInfos(const std::vector<std::string>& pdIds, ProductInfosOptions options) {
  Request(library_, library_.getServerQelInfos, options, ToJson(UniversalStringArray{pdIds}).Dump());
}

void HostBackend::DownloadOrUpdateProduct(const std::string& pdId, const PackageVersion& qelVer, QELPlatform,
                                          DownloadOptions options) {
  if (qelVer) return Download(library_, library_.getQelByIdWithVersion, options, pdId, *qelVer);
  Download(library_, library_.getQelById, options, pdId);
}

void HostBackend::DownloadOrUpdateProduct(Shared<ProductInfoData> info, QELPlatform, DownloadOptions options) {
  Download(library_, library_.getQelByProductInfo, options, ToJson(*info).Dump());
}

void HostBackend::DownloadProduct(const std::string& pdId, const PackageVersion& qelVer, QELPlatform,
                                  DownloadOptions options) {
  if (qelVer) return Download(library_, library_.downloadQelByIdWithVersion, options, pdId, *qelVer);
  Download(library_, library_.downloadQelById, options, pdId);
}

void HostBackend::DownloadProduct(Shared<ProductInfoData> info, const PackageVersion&, QELPlatform,
                                  DownloadOptions options) {
  Download(library_, library_.downloadQelByProductInfo, options, ToJson(*info).Dump());
}

void HostBackend::DownloadProductFiles(Shared<ProductInfoData> info, const std::vector<std::string>& fileSeqs,
                                       QELPlatform, DownloadOptions options) {
  Download(library_, library_.downloadVop, options, ToJson(*info).Dump(), ToJson(UniversalStringList{fileSeqs}).Dump());
}

void HostBackend::DownloadOrUpdateVOP(const std::string& pdId, const ObjectName& vopName, QELPlatform,
                                      DownloadOptions options) {
  if (vopName) return Download(library_, library_.getVop, options, pdId, *vopName);
  Download(library_, library_.getMainVop, options, pdId);
}

void HostBackend::DownloadOrUpdateVOP(Shared<ProductInfoData> info, const ObjectName& vopName, QELPlatform,
                                      DownloadOptions options) {
  if (vopName) return Download(library_, library_.getVopByProductInfo, options, ToJson(*info).Dump(), *vopName);
  Download(library_, library_.getMainVopByProductInfo, options, ToJson(*info).Dump());
}

void HostBackend::CancelDownload(const std::string& pdId) {
  if (library_.CheckPlatform()) library_.cancelDownload(pdId);
}

void HostBackend::DeleteProduct(const std::string& pdId, const PackageVersion& qelVer, std::optional<int> expiredDays) {
  if (!library_.CheckPlatform()) return;
  const std::string id = qelVer ? GetProductIdWithVersion(pdId, *qelVer) : pdId;
  expiredDays ? library_.deleteExpiredQel(id, *expiredDays) : library_.deleteQel(id);
}

void HostBackend::CleanProduct(std::optional<int> expiredDays) {
  if (!library_.CheckPlatform()) return;
  expiredDays ? library_.cleanExpiredQel(*expiredDays) : library_.cleanQel();
}

std::optional<std::vector<std::string>> OrvantBrowserInterfaceAndroid::GetLocalQELNames() {
  return ReadNames(library_.getLocalQelNames(), &UniversalStringArray::stringArray);
}

void OrvantBrowserInterfaceAndroid::GetProductInfo(const ProductQuery& query, ProductInfoOptions options) {
  const bool hasOsCodes = query.qelOsCode && !query.qelOsCode->empty();
  HostBackend::GetProductInfo(hasOsCodes ? query : ProductQuery{query.pdId, query.qelVer}, std::move(options));
}

std::optional<std::vector<std::string>> OrvantBrowserInterfaceiOS::GetLocalQELNames() {
  return ReadNames(library_.getLocalQelNames(), &UniversalStringList::stringList);
}

}  // namespace quorva::packages
