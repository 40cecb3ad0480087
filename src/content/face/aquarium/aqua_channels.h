#pragma once

#include "platform/base/enum.h"

namespace quorva::aquarium {
inline namespace Channel {

/// The water of the aquarium. Owner: `AquaEffectController`.
///
///     Cb_ChangedEffectState (bool isOn, bool isDone, queued): the water began to rise (true, false), is up
///         (true, true), began to fall (false, false) or is down (false, true)
QUORVA_ENUM(C_AQW, None, Cb_ChangedEffectState);

}  // namespace Channel
}  // namespace quorva::aquarium
