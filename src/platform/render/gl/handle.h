#pragma once

#include <cstdint>
#include <utility>

namespace quorva::gl {

enum class Kind : uint8_t { Texture, Buffer, Framebuffer, VertexArray, Program };

/// Owns one GL object. Tests false when empty, and once the context that it was made in has gone.
class Handle final {
 public:
  Handle() = default;
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept { Swap(other); }
  Handle& operator=(Handle other) noexcept {
    Swap(other);
    return *this;
  }
  ~Handle();

  explicit operator bool() const;
  unsigned Name() const { return name_; }

  /// How many GL objects are owned at this moment.
  static int LiveCount();

 private:
  void Swap(Handle& other) {
    std::swap(name_, other.name_);
    std::swap(generation_, other.generation_);
    std::swap(kind_, other.kind_);
  }

  unsigned name_ = 0;
  uint32_t generation_ = 0;
  Kind kind_ = Kind::Texture;
};

}  // namespace quorva::gl
