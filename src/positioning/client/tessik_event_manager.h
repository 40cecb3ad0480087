#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/behaviour/scene_singleton.h"
#include "platform/base/callback.h"

namespace quorva::positioning {

enum class TessikEventType { TESKIS_READY = 0, REQUEST_ACCESS_TOKEN = 1, REQUEST_REFRESH_TOKEN = 2 };

/// What a listener is told.
struct TessikEvent {
  Ref<Object> obj;
  TessikEventType type = TessikEventType::TESKIS_READY;
  std::vector<std::map<std::string, std::string>> data;
};

/// A listener: a method of an object, which drops out when its object dies.
using EventDelegate = Callback<void(Ref<Object>, const TessikEvent&)>;

/// The client's own events. Listeners may be added and removed on any thread; they are called on the dispatcher's.
/// A `core::Singleton`: the scene owns it. Each change replaces the listener list whole, so that a dispatch under
/// way keeps the list that it began with.
class TessikEventManager final : public core::Singleton<TessikEventManager> {
 public:
  static constexpr const char* kFullName = "quorva.positioning.TessikEventManager";

  void AddEvent(EventDelegate listener);
  void RemoveEvent(const EventDelegate& listener);
  void DispatchEvent(Ref<Object> sender, TessikEventType type, std::vector<std::map<std::string, std::string>> data);

  std::size_t ListenerCount() const { return std::atomic_load(&SendEvent)->size(); }

 private:
  using Listeners = std::vector<EventDelegate>;

  std::shared_ptr<const Listeners> SendEvent = std::make_shared<Listeners>();

  QUORVA_DESCRIBE(TessikEventManager, core::Singleton<TessikEventManager>);
};

}  // namespace quorva::positioning
