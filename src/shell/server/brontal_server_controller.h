#pragma once

#include <string>
#include <vector>

#include "core/logging/server_type.h"
#include "platform/assets/asset.h"
#include "platform/scene/behaviour.h"
#include "shell/server/api_responses.h"

namespace quorva::shell {

struct DomainInfo {
  core::BrontalServerType ServerType = core::BrontalServerType::Develop;
  std::string Domain;  ///< Ends where the API paths begin.

  QUORVA_DESCRIBE(DomainInfo, void, Fields(ServerType, Domain));
};

struct ApiInfo {
  std::string Key;
  std::string ContentType;
  std::string api;  ///< The path.

  QUORVA_DESCRIBE(ApiInfo, void, Fields(Key, ContentType, api));
};

/// Where the content server is. Of two entries for one type or key, the first counts.
class ContentApiProperty final : public Asset {
 public:
  /// Empty if there is no such entry.
  std::string GetDomain(core::BrontalServerType serverType) const;

  std::vector<DomainInfo> DomainInfos;
  std::vector<ApiInfo> ApiInfos;

  QUORVA_DESCRIBE(ContentApiProperty, Asset, Fields(DomainInfos, ApiInfos));
};

/// The client of the content platform's REST server, which is not the package cloud. The component brings the
/// configuration; the requests are static. Each ends, within 10 s, with one of its two callbacks.
/// Each request is a task of its own, which holds its callbacks until it ends. The configuration that the component
/// brings is copied, when it wakes, into a table that the process keeps.
class BrontalServerController final : public Behaviour {
 public:
  using OnText = Callback<void(const std::string&)>;
  using OnFileList = Callback<void(const GetFileListApiResponse&)>;

  static constexpr std::string_view rcSuccess = "ZDQ_0000";  ///< Every other code is a failure.
  static constexpr std::string_view rcSessionExpired = "ZDQ_1001";
  static constexpr std::string_view rcSessionInvalid = "ZDQ_1002";
  static constexpr std::string_view rcSessionDuplicate = "ZDQ_1003";
  static constexpr std::string_view rcInternalError = "ZDQ_9001";

  static inline bool EnableLog = false;     ///< Logs the requests even in the product.
  static inline std::string defaultDomain;  ///< For the server types that the configuration does not name.

  static std::string domain();
  static AssetRef<ContentApiProperty> Get_ContentAPI();

  /// The JSON of a `NodeQELUpdateSizeDataset`.
  static void MenuTreeQel(OnText onSuccess, OnText onFail);

  /// Replaces the global text file, if the answer looks like such a table.
  static void DownloadGlobalText(Action onSuccess, Action onFail);

  static void GetFileCount(Callback<void(const GetFileCountApiResponse&)> onSuccess, Action onFail);

  /// An answer that comes after `target` is gone is dropped.
  static void GetFileList(const std::string& categoryCd, Ref<Object> target, OnFileList onSuccess, OnText onFail);
  static void GetFeatureFileList(const std::string& categoryCd, Ref<Object> target, OnFileList onSuccess,
                                 OnText onFail);

  static std::string GetDownloadUrl(const std::string& fileId);

 private:
  void Awake() override;

  AssetRef<ContentApiProperty> m_ApiProperty;
  std::string testFirebaseID;     ///< The user id, where the host gives none.
  std::string veskSessionApiKey;  ///< For the text download. It is never logged.

  QUORVA_DESCRIBE(BrontalServerController, Behaviour, Fields(m_ApiProperty, testFirebaseID, veskSessionApiKey));
};

}  // namespace quorva::shell
