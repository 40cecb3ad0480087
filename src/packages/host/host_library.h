#pragma once

#include <optional>
#include <string>

#include "platform/base/callback.h"
#include "platform/host/application.h"
#include "platform/host/java.h"

namespace quorva::packages {

/// The functions of the package library that a phone's host application embeds. Records travel as JSON, time-outs as
/// decimal text. A function that is not set does nothing and answers nothing.
///
/// A function that takes a request key returns at once. It ends later with one `OnSuccess` or `OnError` message to the
/// `OrvantBrowserObject`, after any number of `OnProgress` messages.
struct HostLibrary {
  using Text = const std::string&;
  using Answer = std::optional<std::string>;

  /// Whether the player runs on this library's platform, and not in an editor.
  bool IsInCharge() const;
  /// Whether the library may be called; warns when the player is running on another platform.
  bool CheckPlatform() const;

  RuntimePlatform platform;

  Callback<void(Text config, Text engineVersion)> initialize;
  Callback<void(Text deviceInfo, Text osInfo, Text serviceInfo)> initPlatformInfo;

  Callback<void(Text key, Text form)> getServerQelList;
  Callback<void(Text key, Text pdId)> getServerQelInfo;
  Callback<void(Text key, Text pdId, Text qelVer)> getServerQelInfoSpecificVersion;
  Callback<void(Text key, Text pdId, Text osCodes)> getServerQelInfoMultiOS;
  Callback<void(Text key, Text pdId, Text qelVer, Text osCodes)> getServerQelInfoMultiOSWithVersion;
  Callback<void(Text key, Text pdIds)> getServerQelInfos;

  Callback<void(Text key, Text pdId, Text timeout)> getQelById;
  Callback<void(Text key, Text pdId, Text qelVer, Text timeout)> getQelByIdWithVersion;
  Callback<void(Text key, Text info, Text timeout)> getQelByProductInfo;
  Callback<void(Text key, Text pdId, Text timeout)> downloadQelById;
  Callback<void(Text key, Text pdId, Text qelVer, Text timeout)> downloadQelByIdWithVersion;
  Callback<void(Text key, Text info, Text timeout)> downloadQelByProductInfo;
  Callback<void(Text key, Text info, Text fileSeqs, Text timeout)> downloadVop;
  Callback<void(Text key, Text pdId, Text timeout)> getMainVop;
  Callback<void(Text key, Text pdId, Text vopName, Text timeout)> getVop;
  Callback<void(Text key, Text info, Text timeout)> getMainVopByProductInfo;
  Callback<void(Text key, Text info, Text vopName, Text timeout)> getVopByProductInfo;

  Callback<void(Text pdId)> cancelDownload;
  Callback<void(Text id)> deleteQel;
  Callback<void(Text id, int days)> deleteExpiredQel;
  Callback<void()> cleanQel;
  Callback<void(int days)> cleanExpiredQel;

  /// These three answer a `UniversalProductInfoData`.
  Callback<Answer(Text pdId)> getLocalQel;
  Callback<Answer(Text pdId, Text qelVer)> getLocalQelWithVersion;
  Callback<Answer(Text name)> getLocalQelByName;
  /// These two answer a `ProductInfoData`.
  Callback<Answer(Text pdId)> getLocalQelInfo;
  Callback<Answer(Text name)> getLocalQelInfoByName;
  /// A `UniversalStringList`.
  Callback<Answer()> getLocalProductIds;
  /// A `UniversalStringArray` on Android, a `UniversalStringList` on iOS.
  Callback<Answer()> getLocalQelNames;

  Callback<void(Text pdInfo)> insertPackage;
  Callback<void(Text pdInfoList)> overwritePackage;
  Callback<void(Text pdId)> deletePackage;
  /// A `UniversalProductInfoDataList`.
  Callback<Answer()> getProductList;
};

/// The table that an iOS host fills with its native functions before it starts the player.
inline HostLibrary OrvantBrowseriOSBridge{RuntimePlatform::IPhonePlayer};

inline const HostLibrary& IosHostLibrary() { return OrvantBrowseriOSBridge; }

/// Calls the methods of `AndroidWrapper::Wrapper()`.
const HostLibrary& AndroidHostLibrary();

/// The entry object of an Android host's Java package library.
class AndroidWrapper {
 public:
  /// Made at its first use.
  static const JavaObject& Wrapper();
  static void ReleaseWrapper() { wrapper = {}; }

 private:
  static inline JavaObject wrapper;
};

}  // namespace quorva::packages
