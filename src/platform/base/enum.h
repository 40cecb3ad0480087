#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares, at namespace scope, an `enum class` whose names are known at run time:
///
///     QUORVA_ENUM(Facing, Back, Front, Both = 10);
///
/// Explicit values must be decimal literals.
#define QUORVA_ENUM(Name, ...)                                           \
  enum class Name { __VA_ARGS__ };                                       \
  [[maybe_unused]] inline const ::quorva::EnumInfo& DescribeEnum(Name) { \
    static const ::quorva::EnumInfo info(#Name, #__VA_ARGS__);           \
    return info;                                                         \
  }                                                                      \
  static_assert(true)

namespace quorva {

/// The names of one enumeration. There is one object for each, so its address identifies the type.
class EnumInfo final {
 public:
  struct Enumerator {
    std::string_view name;
    int value;
  };

  /// Both texts must outlive this object; `declaration` is the list as it stands in the source.
  EnumInfo(std::string_view name, std::string_view declaration);
  EnumInfo(const EnumInfo&) = delete;

  std::string_view Name() const { return name_; }
  const std::vector<Enumerator>& Enumerators() const { return enumerators_; }

  /// Empty for a value without a name.
  std::string_view NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::string_view name_;
  std::vector<Enumerator> enumerators_;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
  DescribeEnum(value);
};

/// Empty for a value without a name.
template <DescribedEnum E>
std::string_view EnumName(E value) {
  return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = DescribeEnum(E()).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In declaration order.
template <DescribedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& enumerator : DescribeEnum(E()).Enumerators()) values.push_back(static_cast<E>(enumerator.value));
  return values;
}

}  // namespace quorva
