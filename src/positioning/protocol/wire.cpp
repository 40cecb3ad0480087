/*
 * Walks a protobuf message by reflection and clears the floating-point fields that equal zero,
 * going down into nested messages first come, first served.
 */
#include "positioning/protocol/wire.h"

#include <google/protobuf/message.h>

#include <vector>

namespace quorva::positioning {

namespace pb = google::protobuf;

void DropNegativeZeros(pb::Message& message) {
  const pb::Reflection& reflection = *message.GetReflection();
  std::vector<const pb::FieldDescriptor*> fields;
  // Collected before the loop, so clearing a field does not disturb the list being walked. Unset
  // submessages are not listed, so `MutableMessage` creates none.
  reflection.ListFields(message, &fields);  // Those that would be written, negative zeros among them.
  for (const pb::FieldDescriptor* field : fields) {
    if (field->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
      if (!field->is_repeated()) {
        DropNegativeZeros(*reflection.MutableMessage(&message, field));
        continue;
      }
      for (int i = 0; i < reflection.FieldSize(message, field); ++i) {
        DropNegativeZeros(*reflection.MutableRepeatedMessage(&message, field, i));
      }
    } else if (!field->is_repeated() && !field->has_presence()) {
      // Negative zero compares equal to 0, while NaN does not and is kept.
      const bool zero =
          (field->cpp_type() == pb::FieldDescriptor::CPPTYPE_FLOAT && reflection.GetFloat(message, field) == 0) ||
          (field->cpp_type() == pb::FieldDescriptor::CPPTYPE_DOUBLE && reflection.GetDouble(message, field) == 0);
      if (zero) reflection.ClearField(&message, field);
    }
  }
}

}  // namespace quorva::positioning
