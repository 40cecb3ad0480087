#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/ordered_map.h"
#include "platform/base/random.h"
#include "platform/scene/transform.h"

/// The logging front for plain texts, and a few small tools.
///
/// Each log function takes a category, usually the class's name, and either a finished text or a format with
/// arguments. Prefer the second: a line that is silenced is then never formatted. They are safe on any thread.
namespace quorva::core::DevTool {
namespace detail {

class LogFunction final {
 public:
  constexpr LogFunction(LogLevel level, std::string_view prefix) : level_(level), prefix_(prefix) {}

  void operator()(std::string_view category, std::string_view content) const { (*this)(category, "{}", content); }

  template <class First, class... Rest>
  void operator()(std::string_view category, fmt::format_string<const First&, const Rest&...> format,
                  const First& first, const Rest&... rest) const {
    Write(category, format, fmt::make_format_args(first, rest...));
  }

 private:
  void Write(std::string_view category, fmt::string_view format, fmt::format_args args) const;

  LogLevel level_;
  std::string_view prefix_;
};

}  // namespace detail

inline constexpr detail::LogFunction SystemLog(LogLevel::Info, "");
inline constexpr detail::LogFunction SystemProcessLog(LogLevel::Info, "");
inline constexpr detail::LogFunction SystemWarningLog(LogLevel::Warning, "Warning-");
inline constexpr detail::LogFunction SystemErrorLog(LogLevel::Error, "Error-");

bool IsPointerOverUIObject(Vec2 touchPos);

/// Breadth first, starting with `aParent` itself. The second looks for a piece of the name, in any case.
Ref<Transform> FindDeepChildByEqual(Ref<Transform> aParent, std::string_view aName);
Ref<Transform> FindDeepChildByContain(Ref<Transform> aParent, std::string_view aName);

/// Moves the elements, in random order, to a new list.
template <class T>
std::vector<T> ShuffleList(std::vector<T>& inputList) {
  std::vector<T> shuffled = std::exchange(inputList, {});
  for (int count = static_cast<int>(shuffled.size()); count > 1; --count) {
    std::swap(shuffled[count - 1], shuffled[Random::Range(0, count)]);
  }
  return shuffled;
}

/// Adds the keys that `origin` lacks.
template <class Key, class Mapped>
OrderedMap<Key, Mapped>& AddRangeForDicionary(OrderedMap<Key, Mapped>& origin, const OrderedMap<Key, Mapped>& add) {
  for (const auto& [key, value] : add) origin.TryAdd(key, value);
  return origin;
}

template <class Enum>
constexpr int Enum32ToInt(Enum value) {
  return static_cast<int>(value);
}

template <class Enum>
constexpr Enum IntToEnum32(int value) {
  return static_cast<Enum>(value);
}

}  // namespace quorva::core::DevTool
