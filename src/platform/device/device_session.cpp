/*
 * Waking hands this component to `Session::Create`, which needs a holder.
 */
#include "platform/device/device_session.h"

#include "platform/device/session.h"

namespace quorva {

void DeviceSession::Awake() { Session::Create(this); }

}  // namespace quorva
