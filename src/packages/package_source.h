#pragma once

#include <string>
#include <string_view>

#include "core/logging/server_type.h"
#include "platform/base/shared.h"

namespace quorva::packages {

/// Where a node's packages come from, chosen here and nowhere else. Three choices, each made once:
///
/// - the server: the host's server type ("develop", "staging", "product", any case) names the library's
///   configuration and the content-server type (`ChooseServer`, at the package driver's set-up);
/// - the cloud: the address that the configuration names, or one that the player gives for every server type, a test
///   cloud or the samples served in process (`UseCloud`, before the set-up);
/// - the source: the package library of an Android or an iOS host, or, in an editor, on a desk and in the tests, the
///   portable back-end, which fetches from that cloud and keeps its own registry (`ChoosePackageSource`). The
///   back-end and the registry both follow it.
///
///     UseCloud("http://127.0.0.1:8080");                           // the player, before its scene
///     const auto [configPath, type] = ChooseServer(serverType);    // the package driver
///     OrvantBrowser::Init(configPath);                             // which then asks ChoosePackageSource
enum class PackageSource { AndroidHost, IosHost, Portable };

PackageSource ChoosePackageSource();

/// Makes the one of three kinds that serves the chosen source; the back-end and the registry are both made so.
template <class Base, class AndroidHost, class IosHost, class Portable>
Shared<Base> MakeForSource() {
  switch (ChoosePackageSource()) {
    case PackageSource::AndroidHost:
      return MakeShared<AndroidHost>();
    case PackageSource::IosHost:
      return MakeShared<IosHost>();
    case PackageSource::Portable:
      break;
  }
  return MakeShared<Portable>();
}

/// The configuration that the library starts with and the content-server type, for the host's server type: an
/// unknown name is the product server without a configuration.
struct ServerChoice {
  std::string_view configPath;
  core::BrontalServerType type;
};

ServerChoice ChooseServer(const std::string& serverType);

/// Makes `address` the cloud of every server type whose configuration names no address of its own.
void UseCloud(const std::string& address);

}  // namespace quorva::packages
