#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/shared.h"
#include "platform/reflect/value.h"
#include "platform/scene/behaviour.h"

namespace quorva {
struct AugmentedFace;
}

namespace quorva::face {

class VisomEngine;
class VisomUser;
class ARcoreRetargeterBase;

/// What a mask registers to hear each updated face: called with one argument, the face's `VisomUser` (a `Shared`).
using FaceUpdateAction = Callback<void(Arguments)>;

/// Feeds the face engine from the AR service's faces and hands each updated user to the registered actions.
/// Implemented by a component that the mask manager adds beside itself and holds weakly.
class IARMaskEngineHelper {
 public:
  virtual void UnRegistUpdateEvent(const FaceUpdateAction& onFaceUpdate) = 0;
  virtual void RegistUpdateEvent(const FaceUpdateAction& onFaceUpdate) = 0;
  /// The arguments are ignored.
  virtual bool GetIsFaceTracking(Arguments args) = 0;

 protected:
  ~IARMaskEngineHelper() = default;
};

/// The actions and the tracking flag that every helper keeps. The mask manager adds its helper to its own object,
/// so the helper and its engine users go with the manager.
class MaskHelperBase : public Behaviour, public IARMaskEngineHelper {
 public:
  /// Appends it; the same action may stand more than once, and an empty one is kept and skipped.
  void RegistUpdateEvent(const FaceUpdateAction& onFaceUpdate) override { m_onFaceUpdates.push_back(onFaceUpdate); }
  /// Removes the first entry of the same object and method, if there is one.
  void UnRegistUpdateEvent(const FaceUpdateAction& onFaceUpdate) override;
  bool GetIsFaceTracking(Arguments) override { return isTracking; }

 protected:
  std::vector<FaceUpdateAction> m_onFaceUpdates;
  bool isTracking = false;

 private:
  QUORVA_DESCRIBE(MaskHelperBase, Behaviour);
};

/// The helper over the direct integration of the AR service. Each frame it turns on the finer lip-and-eye mesh once
/// its module is installed, keeps one engine user per listed face, updates those that track, and calls the actions
/// for each; it announces changes of the tracking flag on `C_MSK`. A face's user goes in the frame in which the face
/// stops; a face that comes back is a new one, with a new user. Its update should run before the masks' own.
class ARCoreMaskHelper final : public MaskHelperBase {
 public:
  ~ARCoreMaskHelper() override;

  /// The engine of all helpers; made with the first user and kept for the process (a `Single`).
  static VisomEngine& Engine();

 private:
  void Update() override;
  void ConfigureLipEye();
  void UpdateFace(const AugmentedFace& face, std::int64_t handle);
  void ReleaseUser(std::int64_t handle);

  /// Those tracked or paused, then those that stopped in this frame; refilled every frame.
  std::vector<Shared<AugmentedFace>> m_AugmentedFaceList;
  std::vector<Shared<AugmentedFace>> m_StoppedFaceList;
  std::map<std::int64_t, Shared<VisomUser>> userMap;
  std::map<const VisomUser*, Ref<ARcoreRetargeterBase>> retargetMap;
  bool m_AugmentedFacesLipEyeConfigured = false;

  QUORVA_DESCRIBE(ARCoreMaskHelper, MaskHelperBase);
};

/// The helper over the cross-vendor AR framework: it keeps the actions and the flag, and processes no faces.
class ARFoundationMaskHelper final : public MaskHelperBase {
  QUORVA_DESCRIBE(ARFoundationMaskHelper, MaskHelperBase);
};

}  // namespace quorva::face
