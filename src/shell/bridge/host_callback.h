#pragma once

#include "platform/base/enum.h"

namespace quorva::shell {

/// All that the player tells, or asks, its host; docs/host-api.md gives the arguments.
/// Only the list of names; it owns nothing.
QUORVA_ENUM(HostCallback, OnUnityIsReady, OnAddNativeUIEventCallBack, OnBaseStreamComplete, OnNodeQELSizeCheckResult,
            OnContentEnterStreamComplete, OnContentOutStreamComplete, OnContentEnterRequire, OnQELDownloadSuccess,
            OnQELDownloadFail, OnAllStreamComplete, OnQELDownloadProgress, OnNodeEventSuccess, OnNodeEventFail,
            OnCameraDirectionChanged, OnSetNativeUIStatus, OnSetNativeTessikEvent, OnToggleNodeCancel,
            OnContentBackButtonComplete, OnContentDestroyAnchor, OnShowNativePopup, OnEditTextInput, OnGetGlobalText,
            OnGetSystemLanguage, OnGetUserFirebaseId, OnContentQELDeleteResult, OnContentLocalQELSizeResult,
            OnCheckNodeRelation, OnSpawnSuccess, OnGetQelResult, OnShowProgress, OnHideProgress, OnContentActivate,
            OnContentDeactivate, OnEndPhotoCapture, OnEndStartRecording, OnSuccessStopRecording, OnFailStopRecording,
            OnSuccessCancelRecording, OnFailCancelRecording, OnGetQuorvaFolderPath, OnSuccessDeleteAllMediaFiles,
            OnFailDeleteAllMediaFiles, OnEndResolutionChange);

}  // namespace quorva::shell
