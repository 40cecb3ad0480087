#pragma once

#include <tuple>
#include <utility>

#include "platform/reflect/codec.h"
#include "platform/reflect/describe.h"
#include "platform/reflect/type_info.h"

/// Lowers descriptions to tables. This is where the compiler does the work, so include it from source files only.
namespace quorva {
namespace detail {

template <class Parameter>
std::optional<Parameter> LoadArgument(const Value& argument, [[maybe_unused]] bool widen) {
  if constexpr (std::is_floating_point_v<Parameter> || std::is_enum_v<Parameter>) {
    if (widen && argument.Is<int>()) return static_cast<Parameter>(argument.As<int>());
  }
  return argument.To<Parameter>();
}

template <class Result, class Class, class... Parameters, bool kNoexcept>
std::tuple<std::decay_t<Parameters>...> ParametersOf(Result (Class::*)(Parameters...) noexcept(kNoexcept));
template <class Result, class Class, class... Parameters, bool kNoexcept>
std::tuple<std::decay_t<Parameters>...> ParametersOf(Result (Class::*)(Parameters...) const noexcept(kNoexcept));

template <class T, auto kMethod, class Parameters, std::size_t... kIndex>
bool CallMethod(void* object, [[maybe_unused]] Arguments arguments, [[maybe_unused]] bool widen) {
  const auto callIfAllFit = [object](auto... loaded) {
    if (!(loaded && ...)) return false;
    // A discarded `Task` would never run: the warning about it is wanted.
    (static_cast<T*>(object)->*kMethod)(*std::move(loaded)...);
    return true;
  };
  return callIfAllFit(LoadArgument<std::tuple_element_t<kIndex, Parameters>>(arguments[kIndex], widen)...);
}

template <class T>
struct TypeBuilder {
  void Named(std::string_view name) { info.name = name; }

  template <auto kMember>
  void Field(std::string_view name) {
    using Member = std::remove_reference_t<decltype(std::declval<T&>().*kMember)>;
    AddField(info, name, kFieldType<Member>,
             [](void* object) -> void* { return &(static_cast<T*>(object)->*kMember); });
  }

  template <auto kMethod>
  void Method(std::string_view name) {
    using Parameters = decltype(ParametersOf(kMethod));
    [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
      AddMethod(info, {name, sizeof...(kIndex), &CallMethod<T, kMethod, Parameters, kIndex...>});
    }
    (std::make_index_sequence<std::tuple_size_v<Parameters>>());
  }

  TypeInfo& info;
};

template <class T>
[[gnu::cold]] const TypeInfo* BuildTypeInfo() {
  using Base = typename decltype(DescriptionAccess::BaseOf<T>())::type;
  auto* const info = new TypeInfo;
  info->type = &typeid(T);
  if constexpr (!std::is_void_v<Base>) {
    info->base = &DescriptionOf<Base>();
    info->toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
  }
  if constexpr (std::is_polymorphic_v<T> && std::is_default_constructible_v<T>) {
    info->create = []() -> void* { return new T(); };
  }
  if constexpr (DescriptionAccess::HasAfterLoad<T>()) info->afterLoad = &DescriptionAccess::AfterLoad<T>;
  if constexpr (requires { T::template TraitsOf<T>(); }) info->traits = T::template TraitsOf<T>();
  TypeBuilder<T> builder{*info};
  DescriptionAccess::Describe<T>(builder);
  return info;
}

}  // namespace detail

template <Described T>
const TypeInfo& DescriptionOf() {
  static const TypeInfo* const info = detail::BuildTypeInfo<T>();
  return *info;
}

/// Makes components and data assets known by name. Plain records and abstract bases need no registering.
template <Described... Types>
void Register() {
  (RegisterType(DescriptionOf<Types>()), ...);
}

template <class T>
Json ToJson(const T& value) {
  return Codec<T>::Write(value);
}

/// Reads over what `value` holds. Throws an error that names `source` and the place in it.
template <class T>
void ReadJson(T& value, const Json& json, std::string_view source = "JSON") {
  ReadContext context;
  context.Reporting(source, [&] { ReadValue(value, json, context); });
}

template <class T>
T FromJson(const Json& json, std::string_view source = "JSON") {
  T value{};
  ReadJson(value, json, source);
  return value;
}

/// Parses the text and reads it, with errors as for `ReadJson`.
template <class T>
T ParseJson(std::string_view text, std::string_view source = "JSON") {
  Json json;
  ReadContext().Reporting(source, [&] { json = Json::Parse(text); });
  return FromJson<T>(json, source);
}

/// A copy of the described fields that shares no record with the original.
template <class T>
T DeepCopy(const T& original) {
  T copy{};
  CopyValue(copy, original, {});
  return copy;
}

}  // namespace quorva
