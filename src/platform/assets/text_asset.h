#pragma once

#include "platform/assets/asset.h"
#include "platform/base/bytes.h"
#include "platform/base/text.h"

namespace quorva {

/// A file as it is. Any file can be loaded as this kind, whatever its extension.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(Bytes bytes) : bytes_(std::move(bytes)) {}

  ByteView Data() const { return bytes_; }
  std::string_view Text() const { return WithoutByteOrderMark(AsText(bytes_)); }

 private:
  Bytes bytes_;
};

}  // namespace quorva
