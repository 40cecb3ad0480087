#pragma once

#include "packages/host/host_library.h"
#include "platform/reflect/type_builder.h"

namespace quorva::packages {

/// The record in an answer; an empty record if there is no answer.
template <class Record>
Record ReadAnswer(const HostLibrary::Answer& answer) {
  return answer && !answer->empty() ? ParseJson<Record>(*answer) : Record();
}

}  // namespace quorva::packages
