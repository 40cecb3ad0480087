/*
 * Keeps a listener list that is never changed in place: adding or removing builds a new list and
 * swaps it in atomically, and a dispatch calls the listeners in the order in which they were
 * added.
 */
#include "positioning/client/tessik_event_manager.h"

namespace quorva::positioning {

void TessikEventManager::AddEvent(EventDelegate listener) {
  std::shared_ptr<const Listeners> seen = std::atomic_load(&SendEvent);
  std::shared_ptr<const Listeners> next;
  do {
    auto copy = std::make_shared<Listeners>(*seen);
    // Copied, not moved, because a lost race reloads `seen` and runs this body again.
    copy->push_back(listener);
    next = std::move(copy);
  } while (!std::atomic_compare_exchange_weak(&SendEvent, &seen, next));
}

void TessikEventManager::RemoveEvent(const EventDelegate& listener) {
  std::shared_ptr<const Listeners> seen = std::atomic_load(&SendEvent);
  std::shared_ptr<const Listeners> next;
  do {
    auto copy = std::make_shared<Listeners>(*seen);
    // Removes every equal entry, so a listener added twice goes at once.
    std::erase(*copy, listener);
    next = std::move(copy);
  } while (!std::atomic_compare_exchange_weak(&SendEvent, &seen, next));
}

void TessikEventManager::DispatchEvent(Ref<Object> sender, TessikEventType type,
                                       std::vector<std::map<std::string, std::string>> data) {
  const TessikEvent event{sender, type, std::move(data)};
  for (const EventDelegate& listener : *std::atomic_load(&SendEvent)) listener(sender, event);
}

}  // namespace quorva::positioning
