/*
 * Interns names and builds each channel enumeration's address table, so that addresses compare as
 * pointers.
 */
#include "core/bus/address.h"

#include <set>

#include "platform/base/error.h"

namespace quorva::core {

BusName::BusName(std::string_view text) {
  static auto* const names = new std::set<std::string, std::less<>>;
  const auto found = names->find(text);
  // Set elements never move, so the pointer outlasts later insertions.
  text_ = &*(found != names->end() ? found : names->emplace(text).first);
}

std::vector<EventAddress> EventAddress::AllOf(const EnumInfo& channel) {
  std::vector<EventAddress> addresses;
  for (const auto& [name, value] : channel.Enumerators()) {
    // Of() indexes the table by value: the third member must be 2.
    if (value != std::ssize(addresses)) Fail("the members of the channel {} must count up from 0", channel.Name());
    addresses.emplace_back(channel.Name(), name);
  }
  return addresses;
}

}  // namespace quorva::core
