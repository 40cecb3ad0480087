#pragma once

#include "core/bus/message_customer.h"
#include "platform/render/camera.h"

namespace quorva::animals {

/// The user, as far as an animal is concerned. False while no AR session has a camera.
inline Ref<Camera> ARCamera() {
  return core::MessageCustomer_Base::SendUniqueEventMessage<Ref<Camera>>(core::C_ARCamera::Req_U_ARCamera);
}

}  // namespace quorva::animals
