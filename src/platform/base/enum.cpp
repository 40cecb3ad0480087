/*
 * Turns the source text of an enumerator list into pairs of name and value at construction, then
 * answers lookups either way by linear search. Names are views into that text, not copies.
 */
#include "platform/base/enum.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace quorva {

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : name_(name) {
  // Counts as the language does: "Back, Front, Both = 10" gives 0, 1 and 10, and a further name
  // would get 11.
  for (int value = 0; !Trim(declaration).empty(); ++value) {
    const std::string_view entry = declaration.substr(0, declaration.find(','));
    declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

    const std::size_t equals = entry.find('=');
    if (equals != entry.npos) {
      const std::optional<int> given = ParseNumber<int>(entry.substr(equals + 1));
      if (!given) Fail("{}: the value of \"{}\" is not a decimal literal", name, entry);
      value = *given;
    }
    enumerators_.push_back({Trim(entry.substr(0, equals)), value});
  }
}

std::string_view EnumInfo::NameOf(int value) const {
  // Of several names for one value, the first declared is found.
  const auto found = std::ranges::find(enumerators_, value, &Enumerator::value);
  return found == enumerators_.end() ? "" : found->name;
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(enumerators_, name, &Enumerator::name);
  return found == enumerators_.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace quorva
