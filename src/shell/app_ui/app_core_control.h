#pragma once

#include <string>
#include <string_view>

#include "core/logging/server_type.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class Text;
}

namespace quorva::shell {

QUORVA_ENUM(AASetting, None, x2, x4, x8);

/// Applies the frame-rate and quality settings, quits on the escape key, and can show the frame rate: the label, where
/// one is asked for, is made under this object at the start, and goes with it.
class AppCoreControl final : public Behaviour {
  void Start() override;
  void Update() override;

  int frameRateLimit = 90;
  bool showFps = false;
  bool enableVsync = false;
  int maxQueuedFrames = 2;
  bool pauseOnFocusLoss = false;
  AASetting antialiasing = AASetting::x4;  ///< Kept for authored scenes; the renderer does not multisample.

  Ref<Text> fpsLabel_;
  float smoothFrameTime_ = 0;

  QUORVA_DESCRIBE(AppCoreControl, Behaviour,
                  Fields(frameRateLimit, showFps, enableVsync, maxQueuedFrames, pauseOnFocusLoss, antialiasing));
};

/// Remembers the chosen content server between runs.
namespace AppPlayerPrefsManager {

/// The settings key of the choice.
inline constexpr std::string_view ServerTypeKey = "QuorvaServerKey";

void SetQuorvaServer(core::BrontalServerType type);

/// The type's name; "Product" unless one was set.
std::string GetQuorvaServer();

}  // namespace AppPlayerPrefsManager
}  // namespace quorva::shell
