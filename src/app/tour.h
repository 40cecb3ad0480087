#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "app/scripted_host.h"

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

  /// Both return the path of the file, which has been written.
  std::string TakePhoto();
  std::string TakeVideo(float seconds);

  /// Makes a host call, and returns the first argument of the callback that answers it:
  /// a text as it is, anything else as JSON.
  std::string Request(const std::string& call, const std::string& argument, const std::string& answer);

  /// The sample menu's nodes.
  const Json::Array& Menu() const { return menu_; }
  void RunFrame() { player_.RunFrame(); }

 private:
  void LearnTexts();
  /// The path that the player answered, once it is sure to name a file: a failed save answers null.
  static std::string Written(std::string_view kind, std::string path);
  /// As a user does on the host's screen: closes each tutorial that a content has opened since.
  void CloseTutorials();

  std::mutex mutex_;
  std::vector<std::string> openTutorials_;  ///< The content types whose tutorials the host shows, under `mutex_`.
  ScriptedHost host_;
  Player player_;
  Json::Array menu_;
};

}  // namespace quorva::app
