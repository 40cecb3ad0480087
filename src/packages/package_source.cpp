/*
 * Picks the back-end, the server configuration and the cloud address, and keeps no result of its
 * own. `ChoosePackageSource` asks the host libraries afresh on each call, so two callers agree
 * only while the hosts' answers stay the same.
 */
#include "packages/package_source.h"

#include "packages/cloud/orvant_cloud_connection.h"
#include "packages/host/host_library.h"
#include "platform/base/text.h"

namespace quorva::packages {
namespace {

// `ServerChoice` holds only a view of its path, which stays valid because these literals live as
// long as the program.
constexpr std::string_view DevelopServer = "ServerConfig/DevBrowserCoreConfig";
constexpr std::string_view StageServer = "ServerConfig/StageBrowserCoreConfig";
constexpr std::string_view LiverServer = "ServerConfig/LiveBrowserCoreConfig";

}  // namespace

PackageSource ChoosePackageSource() {
  if (AndroidHostLibrary().IsInCharge()) return PackageSource::AndroidHost;
  if (IosHostLibrary().IsInCharge()) return PackageSource::IosHost;
  return PackageSource::Portable;
}

ServerChoice ChooseServer(const std::string& serverType) {
  using core::BrontalServerType;
  // Lower-casing first lets "Staging" and "STAGING" both reach the staging branch.
  const std::string name = ToLower(serverType);
  if (name == "develop") return {DevelopServer, BrontalServerType::Develop};
  if (name == "staging") return {StageServer, BrontalServerType::Staging};
  return {name == "product" ? LiverServer : "", BrontalServerType::Product};
}

void UseCloud(const std::string& address) {
  for (const auto type : EnumValues<ServerType>()) OrvantCloudConnection::SetDefaultAddress(type, address);
}

}  // namespace quorva::packages
