#pragma once

namespace google::protobuf {
class Message;
}

namespace quorva::positioning {

/// Gives every singular float and double of `message`, and of every message inside it, that equals zero the plain
/// zero, which the encoding leaves out. The protocol writes no zero of either sign, but the library tests a value's
/// bits and so writes negative zero: a message goes through this before it is sent. Lists keep their values, as the
/// encoding does; so does a field that marks its own presence.
void DropNegativeZeros(google::protobuf::Message& message);

}  // namespace quorva::positioning
