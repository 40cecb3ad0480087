#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/host/java.h"
#include "simulator/sensor_feed.h"

namespace quorva::simulator {

/// The phone's sensor plug-in, a Java class that its host would carry, served in process. Its static "instance"
/// starts and stops streams of location fixes and rotation samples, each on a thread of its own, and calls "onSuccess"
/// or "onError" there on every callback object that a start has given it.
class SensorPlugin final : public InProcessClass {
 public:
  static constexpr const char* kClass = "com.quillon.tessik.UnityPluginClass";
  static constexpr const char* kCallback = "com.quillon.tessik.PluginCallback";

  explicit SensorPlugin(std::shared_ptr<SensorFeed> feed);
  /// Stops and joins the streams.
  ~SensorPlugin() override;

  JavaValue CallStatic(std::string_view method, std::span<const JavaValue> arguments) override;
  JavaValue GetStatic(std::string_view field) override;

  /// Stops and joins both streams; later starts work again.
  void StopAll();

 private:
  class Instance;
  class Stream;

  std::shared_ptr<SensorFeed> feed_;
  std::shared_ptr<Instance> instance_;
};

}  // namespace quorva::simulator
