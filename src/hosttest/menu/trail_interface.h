#pragma once

#include <memory>
#include <string>

#include "platform/host/java.h"

namespace quorva::hosttest {

/// The host application's side of the mountain trail's bridge, as the in-app host has it. It has no tutorial screen,
/// so a tutorial that a content opens is closed again at once, as by a user who has read it; a video that an intro's
/// end hands over is played on the in-app host's own screen. The trail's other notifications need no answer.
///
/// `Serve` puts it in place of the trail's host class for as long as the returned holder lives; the holder is owned by
/// the in-app host. Its answers are calls by name, to the trail's bridge object and to the in-app host's object
/// (`PlayHostVideo`), made at the start of the next frame.
class TrailInterface final : public InProcessClass {
 public:
  /// Serves the class from now on; the holder stops serving it when it goes, unless another has taken its place.
  static std::shared_ptr<void> Serve(std::string hostObject);

  explicit TrailInterface(std::string hostObject) : hostObject_(std::move(hostObject)) {}

  JavaObject New(std::span<const JavaValue> arguments) override;

 private:
  static void Hear(const std::string& hostObject, const std::string& method, std::span<const JavaValue> arguments);

  const std::string hostObject_;
};

}  // namespace quorva::hosttest
