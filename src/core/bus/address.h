#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enum.h"

namespace quorva::core {

/// A name on the bus. Equal texts are one object that lives for ever, so names compare as pointers.
class BusName final {
 public:
  BusName(std::string_view text = "");
  BusName(const char* text) : BusName(std::string_view(text)) {}

  std::string_view Text() const { return *text_; }
  friend bool operator==(BusName, BusName) = default;

 private:
  const std::string* text_;
};

/// What a message is sent to. A member of a channel enumeration converts to it with no lookup by text.
struct EventAddress {
  EventAddress(BusName channel, BusName event) : channelName(channel), eventKey(event) {}

  template <DescribedEnum Channel>
  EventAddress(Channel event) : EventAddress(Of(event)) {}

  friend bool operator==(const EventAddress&, const EventAddress&) = default;

  BusName channelName;
  BusName eventKey;

 private:
  template <class Channel>
  static const EventAddress& Of(Channel event) {
    static const std::vector<EventAddress> addresses = AllOf(DescribeEnum(event));
    return addresses.at(static_cast<std::size_t>(event));
  }
  static std::vector<EventAddress> AllOf(const EnumInfo& channel);
};

}  // namespace quorva::core
