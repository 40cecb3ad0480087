#pragma once

#include <memory>
#include <utility>

#include "platform/base/bytes.h"

namespace quorva {

/// Bytes that several hold at once and read where they lie, whatever memory holds them: a vector, or memory made for a
/// file's bytes. `view` stays valid for as long as a copy of `owner` is held.
struct SharedBytes {
  std::shared_ptr<const void> owner;
  ByteView view;

  /// Takes the bytes over, without a copy.
  static SharedBytes Of(Bytes bytes) {
    auto held = std::make_shared<const Bytes>(std::move(bytes));
    const ByteView view = *held;
    return {std::move(held), view};
  }
};

}  // namespace quorva
