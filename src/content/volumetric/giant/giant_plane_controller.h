#pragma once

#include "ar/tracking/ar_core_plane_controller.h"

namespace quorva::giant {

/// The plane controller of the giant content on the direct integration: it searches as its base does, and puts the
/// anchor beyond the aimed point by the giant's spawn distance. The anchor is a new root object; it becomes the plane
/// manager's main anchor, destroyed when the next one is made or the manager clears its anchor.
class Giant_ARCorePlaneController final : public ar::ARCorePlaneController {
 protected:
  Ref<SceneObject> CreateAnchorAtFind() override;

 private:
  static constexpr float kDefaultDistance = 3;  ///< Metres, without a giant's record.

  QUORVA_DESCRIBE(Giant_ARCorePlaneController, ARCorePlaneController);
};

}  // namespace quorva::giant
