#include "packages/host/host_library.h"

#include "platform/base/log.h"

namespace quorva::packages {
namespace {

auto Command(const char* method) {
  return [method](const auto&... arguments) -> void { AndroidWrapper::Wrapper().Call(method, arguments...); };
}

auto Lookup(const char* method) {
  return [method](const auto&... arguments) -> JavaString {
    return AndroidWrapper::Wrapper().Call<JavaString>(method, arguments...);
  };
}

}  // namespace

bool HostLibrary::IsInCharge() const {
  return !Application::Current().isEditor && Application::Current().platform == platform;
}

bool HostLibrary::CheckPlatform() const {
  if (!Application::Current().isPlaying) return false;
  if (Application::Current().platform == platform) return true;
  LogWarning("This RuntimePlatform is not supported. Only iOS and Android devices are supported.");
  return false;
}

const JavaObject& AndroidWrapper::Wrapper() {
  if (!wrapper) wrapper = JavaClass("com.tolmek.orvant.browser.unitywrapper.OrvantBrowserWrapper").New();
  return wrapper;
}

const HostLibrary& AndroidHostLibrary() {
  // Java tells the forms with a version from those without by their number of arguments.
  static const HostLibrary library{
      .platform = RuntimePlatform::Android,
      .initialize = Command("init"),
      .initPlatformInfo = Command("initPlatformInfo"),
      .getServerQelList = Command("getServerQelList"),
      .getServerQelInfo = Command("getServerQelInfo"),
      .getServerQelInfoSpecificVersion = Command("getServerQelInfoSpecificVersion"),
      .getServerQelInfoMultiOS = Command("getServerQelInfoMultiOS"),
      .getServerQelInfoMultiOSWithVersion = Command("getServerQelInfoMultiOSWithVersion"),
      .getServerQelInfos = Command("getServerQelInfos"),
      .getQelById = Command("getQelById"),
      .getQelByIdWithVersion = Command("getQelById"),
      .getQelByProductInfo = Command("getQelByProductInfo"),
      .downloadQelById = Command("downloadQelById"),
      .downloadQelByIdWithVersion = Command("downloadQelById"),
      .downloadQelByProductInfo = Command("downloadQelByProductInfo"),
      .downloadVop = Command("downloadVop"),
      .getMainVop = Command("getMainVop"),
      .getVop = Command("getVop"),
      .getMainVopByProductInfo = Command("getMainVopByProductInfo"),
      .getVopByProductInfo = Command("getVopByProductInfo"),
      .cancelDownload = Command("cancelDownload"),
      .deleteQel = Command("deleteQel"),
      .deleteExpiredQel = Command("deleteExpiredQel"),
      .cleanQel = Command("cleanQel"),
      .cleanExpiredQel = Command("cleanExpiredQel"),
      .getLocalQel = Lookup("getLocalQel"),
      .getLocalQelWithVersion = Lookup("getLocalQel"),
      .getLocalQelByName = Lookup("getLocalQelByName"),
      .getLocalQelInfo = Lookup("getLocalQelInfo"),
      .getLocalQelInfoByName = Lookup("getLocalQelInfoByName"),
      .getLocalProductIds = Lookup("getLocalProductIds"),
      .getLocalQelNames = Lookup("getLocalQelNames"),
      .insertPackage = Command("insertPackage"),
      .overwritePackage = Command("overwritePackage"),
      .deletePackage = Command("deletePackage"),
      .getProductList = Lookup("getProductList"),
  };
  return library;
}

}  // namespace quorva::packages
