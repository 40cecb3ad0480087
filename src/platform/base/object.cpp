#include "platform/base/object.h"

#include <utility>
#include <vector>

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

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &nullSlot;

Object::Object() {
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
