#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "app/framing.h"
#include "app/options.h"
#include "platform/input/window_input.h"
#include "platform/scene/scene.h"

namespace quorva {
class AudioOutput;
namespace samples {
class ContentCloud;
class PositioningServer;
}  // namespace samples
}  // namespace quorva

namespace quorva::app {

/// The scene object that takes the host's calls.
constexpr const char* kBridgeObject = "QuorvaARManager";

/// The composition root: puts the platform, the simulated phone and the main scene together, and runs frames.
/// Whoever plays a Java or console host installs its `JavaRuntime` first.
class Player final {
 public:
  /// Throws one line if it cannot start.
  explicit Player(const Options& options);
  ~Player();

  void RunFrame();
  /// Waits until `next`, when the next frame is due, taking meanwhile what tasks wait for from other threads as it
  /// comes (`UntilFinished`), so that a service's answer is not left for the next frame's turn of the tasks.
  void WaitForFrame(std::chrono::steady_clock::time_point next);

  /// By the content, or by closing the window.
  bool QuitRequested() const { return scene_->QuitRequested(); }

 private:
  void ConnectToCloud(std::string address);
  void ConnectToPositioning(std::string address);
  /// Starts the sample positioning server unless it runs, and gives its address. The client asks, on the main thread.
  std::string StartSamplePositioning();
  /// Has the sample positioning server answer as the phone's settings say, once it runs.
  void TellPositioning();
  void TellPositioningLocked();
  void HandleWindowEvents();
  /// Steers the phone, or shows the list of keys; false for a key that is the contents'.
  bool HandleWindowKey(const window_event::Key& key);
  void ShowKeysHelp(bool whole);

  std::unique_ptr<samples::ContentCloud> sampleCloud_;
  std::mutex positioningMutex_;  ///< Over the sample positioning server and what it was told.
  std::unique_ptr<samples::PositioningServer> samplePositioning_;
  int positioningRevision_ = -1;
  std::unique_ptr<Window> window_;
  WindowInput windowInput_;
  std::optional<Scene> scene_;
  std::unique_ptr<AudioOutput> speaker_;
  std::optional<WindowFraming> framing_;  ///< On the in-app menu, which a person plays.
  bool keysHelpShown_ = false;
};

}  // namespace quorva::app
