/*
 * Builds a Json value from text with the nlohmann SAX parser, without that library's own tree. The
 * parser calls the Builder for each token; open_ is the stack of containers still being filled,
 * innermost last. A finished container is popped and added to its parent like any other value, and
 * the outermost value ends up in result.
 */
#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/reflect/json.h"

namespace quorva {
namespace {

/// Everything that walks a value recurses, so depth is bounded here, once.
constexpr std::size_t kDeepestNesting = 200;

class Builder final : public nlohmann::json::json_sax_t {
 public:
  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Values from 2^63 up do not fit the signed integer and become doubles, which may round them.
    return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(); }
  bool key(std::string& name) override {
    // The null holds the place until Add overwrites it with the member's value.
    open_.back().members.emplace_back(std::move(name), nullptr);
    return true;
  }
  bool end_object() override { return Close(std::move(open_.back().members)); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(std::move(open_.back().items)); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    // Without the library's tag, and without the quoted input, which may be a secret.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    Fail("{}", message.substr(0, message.find("; last read")));
  }

  Json result;

 private:
  struct Container {
    Json::Array items;
    Json::Members members;
  };

  bool Open() {
    // Checked before pushing, so 200 open containers are allowed and the next one fails.
    if (open_.size() == kDeepestNesting) Fail("nested deeper than {} levels", kDeepestNesting);
    open_.emplace_back();
    return true;
  }

  bool Close(Json container) {
    // Popped first, so that Add sees the parent; the contents were already moved into the
    // parameter.
    open_.pop_back();
    return Add(std::move(container));
  }

  bool Add(Json value) {
    if (open_.empty()) {
      // In an object a key comes before its value, so members is never empty here; empty members
      // therefore mean an array.
      result = std::move(value);
    } else if (open_.back().members.empty()) {
      open_.back().items.push_back(std::move(value));
    } else {
      open_.back().members.back().second = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder;
  nlohmann::json::sax_parse(text, static_cast<nlohmann::json::json_sax_t*>(&builder));
  return std::move(builder.result);
}

}  // namespace quorva
