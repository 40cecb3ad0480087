/*
 * Answers questions about updates by comparing a product's remote record with the local one. The
 * two queries with callbacks fetch the remote record through the virtual `GetProductInfo` and do
 * their work when it arrives, so they run on top of whichever back-end implements it. Objects are
 * found in two steps, first the platform's package and then the object in it.
 */
#include "packages/backends/orvant_browser_interface.h"

#include "packages/backends/update_list.h"
#include "packages/store/package_manager.h"

namespace quorva::packages {
namespace {

// Null at whichever step fails: no record, no package of that name, or no such object in it.
const VOPData* FindObject(const Shared<ProductInfoData>& product, std::string_view qelName, std::string_view vopName) {
  const QELData* const entry = product ? product->FindPackage(qelName) : nullptr;
  return entry ? entry->FindObject(vopName) : nullptr;
}

}  // namespace

std::optional<std::vector<VOPData>> IOrvantBrowserInterface::GetUpdateVOPList(const Shared<ProductInfoData>& remote,
                                                                              const Shared<ProductInfoData>& local,
                                                                              QELPlatform platform) {
  return ChangedObjects(remote, local, GetPlatformQelName(platform));
}

void IOrvantBrowserInterface::CheckVOPUpdate(const std::string& pdId, const std::string& vopName, QELPlatform platform,
                                             SizeHandler Update, SizeHandler NoUpdate) {
  // The lambda copies the arguments, which are references, and holds `self`, so that both outlive
  // this call until the answer comes.
  const auto compare = [=, self = shared_from_this()](const Shared<ProductInfoData>& remote) {
    const std::string qelName = self->GetPlatformQelName(platform);
    const Shared<ProductInfoData> local = PackageManager::GetPackageManager().GetPackage(pdId, platform);
    const VOPData* const offered = FindObject(remote, qelName, vopName);
    // Without an offered object or a local record there is nothing to compare, and neither handler
    // is called.
    if (!offered || !local) return;

    const int size = offered->vopFileSize;
    if (const VOPData* const installed = FindObject(local, qelName, vopName)) {
      // Any difference counts as an update, even if the offered version is lower than the
      // installed one.
      return installed->vopVer == offered->vopVer ? NoUpdate(size) : Update(size);
    }
    // The product is registered but lacks this object, so it is downloaded at once, and `Update`
    // runs only after the download completes.
    self->DownloadOrUpdateVOP(pdId, vopName, platform,
                              {.onComplete = [Update, size](const Shared<IQEL>&) { Update(size); }});
  };
  GetProductInfo({pdId}, {.onComplete = compare});
}

void IOrvantBrowserInterface::GetServerVOPSize(const std::string& pdId, const std::string& vopName,
                                               QELPlatform platform, SizeHandler complete, ErrorHandler onError) {
  // The package name is worked out before the request, so this callback, unlike the one in
  // `CheckVOPUpdate`, does not have to hold the back-end.
  const auto measure = [=, qelName = GetPlatformQelName(platform)](const Shared<ProductInfoData>& remote) {
    // Both failures found here carry code 0, so only the text tells a missing package from a
    // missing object.
    if (!remote || !remote->FindPackage(qelName)) return onError(0, "QEL is missing");
    const VOPData* const offered = FindObject(remote, qelName, vopName);
    return offered ? complete(offered->vopFileSize) : onError(0, "VOP is missing");
  };
  GetProductInfo({pdId}, {.onComplete = measure, .onError = onError});
}

}  // namespace quorva::packages
