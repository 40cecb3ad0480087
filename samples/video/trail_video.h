#pragma once

#include "platform/base/bytes.h"

namespace quorva::samples {

/// Three seconds of the mountain at dawn, painted frame by frame: the sun climbs over the ridge and its wall. An MP4.
Bytes TrailVideoMp4();

}  // namespace quorva::samples
