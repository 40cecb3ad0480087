/*
 * Turns JSON values into text and gives checked access to what they hold. Dump hands the value to
 * a Printer, which recurses through lists and objects and gathers the output in one string.
 * Accessors that demand a kind fail through Expect, which names the wanted and the found kind. Set
 * and Append change the value in place.
 */
#include "platform/reflect/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace quorva {
namespace {

class Printer final {
 public:
  explicit Printer(int indent) : indent_(indent) {}

  void Print(const Json& json) {
    if (json.IsObject()) return PrintList('{', json.AsObject(), '}');
    if (json.IsArray()) return PrintList('[', json.AsArray(), ']');
    if (json.IsString()) return PrintString(json.AsString());
    if (json.IsNumber() && !json.IsInteger()) return PrintReal(json.AsDouble());
    text += json.IsInteger() ? std::to_string(json.AsInteger())
            : json.IsNull()  ? "null"
            : json.AsBool()  ? "true"
                             : "false";
  }

  std::string text;

 private:
  void Print(const Json::Members::value_type& member) {
    PrintString(member.first);
    text += indent_ > 0 ? ": " : ":";
    Print(member.second);
  }

  void PrintList(char open, const auto& items, char close) {
    text += open;
    ++depth_;
    for (const auto& item : items) {
      if (&item != items.data()) text += ',';
      BreakLine();
      Print(item);
    }
    --depth_;
    // An empty list stays closed up as [] or {} even when indenting. The depth is already
    // restored, so the closer lines up with the opener's line.
    if (!items.empty()) BreakLine();
    text += close;
  }

  void PrintReal(double number) {
    const std::string digits = std::isfinite(number) ? fmt::format("{}", number) : "null";
    text += digits;
    // A whole real needs a mark, or it would be read back as an integer: 3.0 formats as 3 and
    // becomes 3.0, while 1e+20 and null contain letters and stay.
    if (digits.find_first_not_of("-0123456789") == digits.npos) text += ".0";
  }

  void PrintString(std::string_view string) {
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    text += '"';
    for (const char letter : EncodeUtf8(DecodeUtf8(string))) {
      if (const std::size_t at = kEscaped.find(letter); at != kEscaped.npos) {
        text += {'\\', "\"\\bfnrt"[at]};
      } else if (static_cast<unsigned char>(letter) < 0x20) {
        // The unsigned cast in the test keeps the bytes of multi-byte characters, negative where
        // char is signed, out of this branch.
        text += fmt::format("\\u{:04x}", static_cast<int>(letter));
      } else {
        text += letter;
      }
    }
    text += '"';
  }

  void BreakLine() {
    if (indent_ > 0) text.append("\n").append(static_cast<std::size_t>(depth_ * indent_), ' ');
  }

  int indent_;
  int depth_ = 0;
};

}  // namespace

// Widening 0.1f directly would give 0.10000000149011612; going through its shortest text gives the
// double 0.1.
Json::Json(float value) : value_(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}

std::string Json::Dump(int indent) const {
  Printer printer(indent);
  printer.Print(*this);
  return std::move(printer.text);
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
  // Indexed by the variant's active alternative, so the order must match the declaration of
  // value_.
  constexpr const char* kKinds[] = {"null", "a boolean", "a number", "a number", "a string", "a list", "an object"};
  const T* const value = std::get_if<T>(&value_);
  if (!value) Fail("expected {}, found {}", kind, kKinds[value_.index()]);
  return *value;
}

bool Json::AsBool() const { return Expect<bool>("a boolean"); }
const std::string& Json::AsString() const { return Expect<std::string>("a string"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("a list"); }
const Json::Members& Json::AsObject() const { return Expect<Members>("an object"); }

double Json::AsDouble() const {
  return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : Expect<double>("a number");
}

float Json::AsFloat() const {
  const double number = AsDouble();
  // The limit lies just above the largest float, so a rounded spelling such as 3.4028235e38 passes
  // and is clamped; infinity fails.
  if (std::abs(number) > 3.4028236e38) Fail("{} is out of range", number);
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

std::int64_t Json::AsInteger() const {
  if (IsInteger()) return std::get<std::int64_t>(value_);
  const double number = AsDouble();
  // NaN fails the first test, since it equals nothing, and infinity the second. 2^63 is one past
  // the largest int64, so the cast below could not hold it.
  if (number != std::trunc(number) || std::abs(number) >= 0x1p63) Fail("expected an integer, found {}", number);
  return static_cast<std::int64_t>(number);
}

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  const Members& members = AsObject();
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const auto& one) { return one.first == key; });
  return found == members.rend() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json null;
  const Json* const member = Find(key);
  return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) value_ = Members();
  // Of repeated keys only the last is replaced. On a value that is neither null nor an object,
  // Find returns nullptr and AsObject below throws.
  if (const Json* const member = Find(key)) {
    const_cast<Json&>(*member) = std::move(value);
  } else {
    const_cast<Members&>(AsObject()).emplace_back(key, std::move(value));
  }
  return *this;
}

Json& Json::Append(Json value) {
  if (IsNull()) value_ = Array();
  const_cast<Array&>(AsArray()).push_back(std::move(value));
  return *this;
}

// The held alternatives must match too, so 3 and 3.0 differ, as do objects with the same members
// in another order.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace quorva
