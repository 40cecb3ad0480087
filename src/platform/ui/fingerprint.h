#pragma once

#include <string>
#include <type_traits>

namespace quorva {

/// The bytes of all that some work depends on. While they stay the same, the work need not be done again; so the
/// fields of interface components are plain, and anyone may write them: code, tweens, animation.
class Fingerprint final {
 public:
  /// Texts, and plain values without padding.
  void Add(const auto&... values) { (AddOne(values), ...); }
  void Clear() { bytes_.clear(); }

  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;

 private:
  template <class T>
  void AddOne(const T& value) {
    static_assert(std::is_trivially_destructible_v<T>);
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof(T));
  }
  void AddOne(const std::string& text) {
    AddOne(text.size());
    bytes_ += text;
  }

  std::string bytes_;
};

}  // namespace quorva
