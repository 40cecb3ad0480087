/*
 * Returns the address of one static table of functions, so the pointer outlives the call.
 */
#include "positioning/protocol/entry_points.h"

const quorva::positioning::wire::Module* QuorvaPositioningModule() {
  using namespace quorva::positioning::wire;
  static constexpr Module kModule{
      .messages = MakeMessages, .channel = MakeChannel, .server = MakeServer, .checkScript = CheckScript};
  return &kModule;
}
