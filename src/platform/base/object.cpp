#include "platform/base/object.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/base/main_thread.h"

namespace quorva {
namespace {

constinit detail::ObjectSlot nullSlot = {nullptr, 0};

struct SlotTable {
  std::vector<detail::ObjectSlot> slots{nullSlot};
  std::vector<std::uint32_t> vacant;
};

/// Never destroyed: static objects and `Ref`s may outlive any other static.
SlotTable& Table() {
  static SlotTable* const table = new SlotTable;
  return *table;
}

/// Builds with assertions check the thread wherever an object is made, retired or looked up; optimised builds do
/// not pay for it.
void RequireMainThreadIn([[maybe_unused]] const char* action) {
#ifndef NDEBUG
  detail::RequireMainThread(action);
#endif
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &nullSlot;

#ifndef NDEBUG
void detail::RequireMainThread(const char* action) {
  if (IsMainThread()) return;
  // Another thread may see the slot table while it moves: there is no safe way on, so stop before the damage.
  std::fprintf(stderr, "A scene object was %s on a thread other than the main thread; post the work there instead\n",
               action);
  std::abort();
}
#endif

Object::Object() {
  // In every build the first object fixes which thread is the main one, so a worker can never be taken for it.
  [[maybe_unused]] static const bool madeOnMainThread = IsMainThread();
  RequireMainThreadIn("made");
  SlotTable& table = Table();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
    table.slots.push_back({nullptr, 1});
    detail::objectSlots = table.slots.data();
  }
  detail::ObjectSlot& slot = table.slots[table.vacant.back()];
  slot.object = this;
  id_ = {table.vacant.back(), slot.generation};
  table.vacant.pop_back();
}

Object::~Object() { Retire(); }

void Object::Retire() {
  RequireMainThreadIn("retired");
  if (!IsAlive()) return;
  detail::objectSlots[id_.slot] = {nullptr, id_.generation + 1};
  Table().vacant.push_back(id_.slot);
}

void Object::TakeIdentityOf(Object& other) {
  std::swap(detail::objectSlots[id_.slot].object, detail::objectSlots[other.id_.slot].object);
  std::swap(id_, other.id_);
  other.Retire();
}

}  // namespace quorva
