#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/behaviour/quorva_ar_behavior.h"
#include "core/behaviour/vop_data_property.h"
#include "shell/nodes/native_node_info.h"

namespace quorva::shell {

/// Sits on the root of every content's template, and owns `C_ContentEvent`:
///
///     Cb_ContentReady (type, id), then for each object Cb_MainVOPConvert or Cb_PreviewVOPConvert (type, id, object),
///     then Cb_ContentStart (type, id, meta information)
///     Cb_ContentObjectDestroy (a node's id; "-1" from the host; "0" from the app's own button)
///     Req_CommonSpawnARSetting: a content has spawned its object
///     Req_U_OnAppBackButton -> bool: true if the content has used the back button itself
class ContentEventWarpper final : public core::QuorvaARBehavior {
 public:
  static constexpr std::string_view PreviewQELTag = "Preview QEL";
  static constexpr std::string_view MainQELTag = "Main QEL";

  static inline bool IsContentReady = false;  ///< From the template's first frame until it is destroyed.
  static inline bool IsEventWait = false;     ///< A content may set this to hold back the answer to the host.
  static inline std::optional<NativeNodeInfo> ContentNodeInfo;  ///< The main node whose objects were sent last.

  /// Queues the sequence. Preview objects are left out if there are main ones. With no list, and no meta
  /// information either, nothing is sent.
  static void ARContentVOPLoad(const NativeNodeInfo& node, bool isMain,
                               const std::optional<std::vector<AssetRef<core::IVOPDataProperty>>>& list);
  static void OnAppBackButton();

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void CommonSpawnARSetting();

  QUORVA_DESCRIBE(ContentEventWarpper, core::QuorvaARBehavior);
};

}  // namespace quorva::shell
