#pragma once

#include <string_view>

#include "core/behaviour/scene_singleton.h"
#include "packages/model/vop.h"
#include "packages/static_coroutine.h"

namespace quorva::packages {

enum class ActionCode {
  START,
  END,
  TRACK_START,
  TRACK_END,
  DOWNLOAD,
  UPDATE,
  VISIT_START,
  VISIT_END,
  MGR_START,
  MGR_END,
  LOCMGR_START,
  LOCMGR_END
};

/// Where the library announces usage events. By design none is kept, and none leaves the device.
struct Orvant_Logger final {
  static void SendLog(ActionCode, std::string_view /*pdid*/, std::string_view /*desc_id*/ = {}, const IVOP* = nullptr) {
  }
  static void SendMultiLog() {}
};

/// Gives the usage logger its last word when the player quits. A `core::Singleton`: `Instance` is the live one, or a
/// new one on a persistent object named after the class.
class OrvantLogManager final : public core::Singleton<OrvantLogManager> {
 public:
  static constexpr const char* kFullName = "OrvantLogManager";

  void Init() {}

 private:
  void OnApplicationQuit() override { Orvant_Logger::SendMultiLog(); }

  QUORVA_DESCRIBE(OrvantLogManager, core::Singleton<OrvantLogManager>);
};

}  // namespace quorva::packages
