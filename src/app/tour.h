#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/scripted_host.h"
#include "simulator/phone_settings.h"

namespace quorva::app {

/// A player with a scripted host that goes through the sample content as a user of a phone application would.
/// A step throws if the player does not answer, or as soon as it reports a failure.
class Tour final {
 public:
  /// Returns once the player has started. With a seed, two tours that take the same steps print and write the same.
  explicit Tour(const Options& options);

  /// Downloads, enters and loads the node of that id in the sample menu; with a depth, sent as a node of that depth
  /// in the host's own tree.
  void Choose(const std::string& nodeId, int depth = 0);

  /// The same for an animal; returns when it has landed.
  void Place(const std::string& nodeId);
  void Linger(float seconds);
  void Leave();

  /// Moves the phone, as its user would step back and aim, until the whole of the scene object of that name, with all
  /// that its renderers draw, is in the screen; until `Leave`.
  void Frame(const std::string& subject);
  /// Where that object is seen now, as JSON: its box in the world, `min` and `max`, and the main camera's matrix
  /// from the world to its clip space, `worldToClip`, as four columns, and where that camera is, `camera`.
  static std::string Sighting(const std::string& subject);

  /// Both return the path of the file, which has been written.
  std::string TakePhoto();
  std::string TakeVideo(float seconds);

  /// Makes a host call, and returns the first argument of the callback that answers it:
  /// a text as it is, anything else as JSON.
  std::string Request(const std::string& call, const std::string& argument, const std::string& answer);

  /// The sample menu's nodes.
  const Json::Array& Menu() const { return menu_; }
  void RunFrame() { player_.RunFrame(); }
  /// Between frames, as the player's own loop waits (`Player::WaitForFrame`).
  void WaitForFrame(std::chrono::steady_clock::time_point next) { player_.WaitForFrame(next); }

 private:
  /// The path that the player answered, once it is sure to name a file: a failed save answers null.
  static std::string Written(std::string_view kind, std::string path);
  /// As a user does on the host's screen: closes each tutorial that a content has opened since.
  void CloseTutorials();

  std::optional<simulator::CameraSettings> held_;  ///< Where the phone was held before `Frame` moved it.
  std::mutex mutex_;
  std::vector<std::string> openTutorials_;  ///< The content types whose tutorials the host shows, under `mutex_`.
  ScriptedHost host_;
  Player player_;
  Json::Array menu_;
};

}  // namespace quorva::app
