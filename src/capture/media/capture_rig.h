#pragma once

#include "platform/base/enum.h"
#include "platform/render/camera.h"

namespace quorva::capture {

QUORVA_ENUM(EVideoResolutionQuality, Normal, High);

/// What the media code asks of the rig that it serves: the rig's two cameras, the quality that limits a recording's
/// length, and a stop once that length is reached. `PhotographingManager` implements it beside its controller, which
/// hands it on to the read-back helper of each recording.
class ICaptureRig {
 public:
  virtual ~ICaptureRig() = default;

  virtual Ref<Camera> mainCamera() const = 0;
  virtual Ref<Camera> previewCamera() const = 0;
  virtual EVideoResolutionQuality GetVideoQuality() const = 0;
  virtual void Stop_Recording() = 0;
};

}  // namespace quorva::capture
