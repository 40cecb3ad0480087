#pragma once

#include <string>

#include "content/sitetour/trail/bridge/trail_host_calls.h"
#include "core/behaviour/scene_singleton.h"

namespace quorva::trail::renewal {

/// The same notifications to the host and the same flags as `BugaksanManager`, without its callbacks. A
/// `core::Singleton`: the scene owns it, and one made on first use lives on an object of its own past scene loads.
class RenewalManager final : public core::Singleton<RenewalManager>, public TrailHostCalls {
 public:
  static constexpr const char* kFullName = "quorva.trail.renewal.RenewalManager";

  void OnSetOffsetTest(const std::string& value) { StoreOffsetTest(value); }
  void OnSetAnchorTest(const std::string& value) { StoreAnchorTest(value); }
  void OnSetContentTest(const std::string& value) { StoreContentTest(value); }
  void OnGetDownloadPath(const std::string&) {}

 private:
  QUORVA_DESCRIBE(RenewalManager, Behaviour,
                  Methods(OnSetOffsetTest, OnSetAnchorTest, OnSetContentTest, OnGetDownloadPath));
};

}  // namespace quorva::trail::renewal
