#pragma once

#include "platform/base/enum.h"

namespace quorva::content::face {
inline namespace Channel {

/// The tracked face and the placement of face regions. Owner: `FaceContentController`.
///
///     Req_SetARFaceController (immediate): picks the face back end for the AR back end in use
///     Req_U_IsFaceTracking -> bool: whether a face is present, showing or hiding the face attachment
///     Req_UpdateFaceMskRegions (Ref<FaceContentRegion>, queued): places that region's children on the face
///     Cb_FaceTrackingChange (bool, queued): sent on each change of the tracked state
QUORVA_ENUM(C_FAC, FAC, Req_SetARFaceController, Req_U_IsFaceTracking, Req_UpdateFaceMskRegions, Cb_FaceTrackingChange);

/// The masks worn on the face. Owner: `QuorvaARFaceMaskManager`.
///
///     Req_RandomEventStart (node type, node id, queued): the timed mask sequence
///     Req_ARFaceMaskEnable (node type, node id, queued): shows the node's last converted mask, alone
///     Req_U_GetSelectedARMaskList -> std::vector<ARFaceMaskVOPData>: every loaded mask, shown or hidden
///     Req_MultipleARFaceMaskEnable (node id or null, mask key, queued): the selection rule for that mask
QUORVA_ENUM(C_FACMSK, FAC_MSK, Req_RandomEventStart, Req_ARFaceMaskEnable, Req_U_GetSelectedARMaskList,
            Req_MultipleARFaceMaskEnable);

}  // namespace Channel
}  // namespace quorva::content::face
