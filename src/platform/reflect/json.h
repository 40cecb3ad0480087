#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quorva {

/// A JSON value. Objects keep their members in order. Asking for the wrong kind throws.
class Json final {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(std::same_as<bool> auto value) : value_(value) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) Json(Integer value) : value_(static_cast<std::int64_t>(value)) {}
  Json(float value);  ///< Keeps the float's shortest decimal form: 0.1f prints as 0.1.
  Json(double value) : value_(value) {}
  Json(const char* text) : value_(std::string(text)) {}
  Json(std::string_view text) : value_(std::string(text)) {}
  Json(std::string text) : value_(std::move(text)) {}
  Json(Array items) : value_(std::move(items)) {}
  Json(Members members) : value_(std::move(members)) {}

  /// Json::Object({{"ok", true}, {"frame", 12}})
  static Json Object(Members members = {}) { return members; }

  /// Throws, with the line and column, on bad syntax or UTF-8; also on nesting deeper than 200.
  static Json Parse(std::string_view text);

  /// On one line, or spread over lines if `indent` is positive. What is not finite is written as null.
  std::string Dump(int indent = 0) const;

  bool IsNull() const { return value_.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Members>(value_); }

  bool AsBool() const;
  std::int64_t AsInteger() const;  ///< Also takes 3.0.
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Members& AsObject() const;

  /// Null if this is no object or has no such member. Of repeated keys the last counts.
  const Json* Find(std::string_view key) const;

  /// The member, or a null value.
  const Json& operator[](std::string_view key) const;

  /// Adds or replaces a member; a null value becomes an object.
  Json& Set(std::string_view key, Json value);

  /// A null value becomes an array.
  Json& Append(Json value);

  bool operator==(const Json& other) const;

 private:
  template <class T>
  const T& Expect(std::string_view kind) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value_;
};

}  // namespace quorva
