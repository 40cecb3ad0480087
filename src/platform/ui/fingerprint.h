#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace quorva {

/// The bytes of all that some work depends on. While they stay the same, the work need not be done again; so the
/// fields of interface components are plain, and anyone may write them: code, tweens, animation.
///
/// A reading is compared with the one before as it is made, and it keeps only one: while the bytes agree, nothing is
/// written, so a reading that finds nothing changed reads the last one once and writes no memory.
class Fingerprint final {
 public:
  /// Starts a reading.
  void Begin() {
    at_ = 0;
    differs_ = false;
  }
  /// Texts, and plain values without padding.
  void Add(const auto&... values) { (AddOne(values), ...); }
  /// Ends the reading, which is kept for the next one to be compared with, and says whether it differs from the one
  /// before it.
  bool End() {
    if (at_ != bytes_.size()) Diverge();
    return differs_;
  }

 private:
  template <class T>
  void AddOne(const T& value) {
    static_assert(std::is_trivially_destructible_v<T>);
    // Of a size known here, so that the comparison is a load or two rather than a call.
    if (!differs_ && sizeof(T) <= bytes_.size() - at_ && std::memcmp(bytes_.data() + at_, &value, sizeof(T)) == 0) {
      at_ += sizeof(T);
      return;
    }
    Write(reinterpret_cast<const char*>(&value), sizeof(T));
  }
  void AddOne(const std::string& text) {
    AddOne(text.size());
    if (!differs_ && text.size() <= bytes_.size() - at_ &&
        std::memcmp(bytes_.data() + at_, text.data(), text.size()) == 0) {
      at_ += text.size();
      return;
    }
    Write(text.data(), text.size());
  }

  /// Where this reading parts from the one before, or after that.
  void Write(const char* data, std::size_t size) {
    if (!differs_) Diverge();
    bytes_.append(data, size);
    at_ += size;
  }
  /// From here on the reading is written over the one before.
  void Diverge() {
    differs_ = true;
    bytes_.resize(at_);
  }

  std::string bytes_;   ///< The last reading, or this one as far as it differs.
  std::size_t at_ = 0;  ///< How far this reading has come.
  bool differs_ = false;
};

}  // namespace quorva
