#pragma once

#include "capture/announce.h"
#include "capture/rig/photographing_manager.h"
#include "core/capture/photography_config.h"
#include "platform/host/console_runtime.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {

using capture::Announce;
using enum core::C_Photography;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The shipped rig behind a camera that sees blue, with a green square right of and above the middle: from 0.05 to
/// 0.25 screen heights away from it, both ways.
class RigTest : public SceneTest {
 protected:
  ~RigTest() override { JavaRuntime::Install(nullptr); }

  /// `amendments` are children of the rig's JSON. It returns with the camera connected and the layout at rest.
  void StartRig(Vec2i screen = {90, 160}, std::string_view amendments = "");
  /// The same before any camera: the rig's black screen covers the view.
  void SpawnRig(Vec2i screen = {90, 160}, std::string_view amendments = "");
  void ChangeCamera(core::PhotographyConfig config, bool changed);

  /// Runs frames until the event has come, and returns its path argument, if it has one.
  std::string Await(core::C_Photography event);
  /// The outcomes and hide and show notifications since the last call, without "Cb_".
  std::vector<std::string> TakeEvents();

  Image TakePhoto();
  std::filesystem::path MediaFolder() const { return dataFolder / "QUORVA"; }
  std::vector<std::string> MediaFiles() const;

  Ref<capture::PhotographingManager> rig;
  Ref<Camera> camera;
  std::optional<BusRecorder> host;
  std::vector<std::string> scannedUris;
};

}  // namespace quorva::test
