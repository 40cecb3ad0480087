#pragma once

#include <vector>

#include "simulator/ledger.h"
#include "simulator/phone_settings.h"

namespace quorva::simulator {

/// Keeps the anchors that somebody still holds. One tracks while the session and the thing it is on both do.
class AnchorKeeper final {
 public:
  explicit AnchorKeeper(Ledger& ledger) : ledger_(ledger) {}

  Shared<AnchorPoint> Create(const Pose& pose, Shared<Trackable> on);
  void Update();
  /// To the anchors that exist now.
  void Inflict(const Incidents& incidents);
  void StopAll();

 private:
  struct Kept {
    Shared<AnchorPoint> point;
    Shared<Trackable> on;
    Pose offset;  ///< From `on`, if that is something that moves.
    bool lost = false;
  };

  void Update(Kept& kept) const;

  Ledger& ledger_;
  std::vector<Kept> kept_;
};

}  // namespace quorva::simulator
