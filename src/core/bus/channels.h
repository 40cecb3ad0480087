#pragma once

#include "platform/base/enum.h"

/// One enumeration for each channel of the bus: its name is the channel's, and its members' names are the events.
/// "Cb_" is a notification, "Req_" a request, and "Req_U_" a request that one customer answers with a value.
/// A channel's owner documents the arguments.
namespace quorva::core {
inline namespace Channel {

/// The AR camera and its session. Owner: `ARCameraManager`.
QUORVA_ENUM(C_ARCamera, None, Req_ARProjectionMatrix, Req_ARSessionStart, Req_ARSessionPause, Cb_ARCameraChangeStart,
            Cb_ARCameraChangeEnd, Cb_ARCameraDirChanged, Cb_ARCameraPause, Cb_ARCameraStart, Req_U_ARCamera,
            Req_U_ARCameraController, Req_U_ARType, Req_U_ARCameraDir, Req_U_ARSessionTrackingStatus,
            Req_U_ARSessionActivateStatus);

/// Plane search and anchors. Owners: the plane, cloud-anchor and global-anchor managers.
QUORVA_ENUM(C_ARPlaneTracking, None, Req_U_MainAnchor, Req_U_CloudAnchors, Req_U_CloudAnchorForId, Req_U_HitPose,
            Req_U_CreateAnchorByARHit, Req_U_ARTrackingController, Req_U_AnchorTrackingStatus, Req_U_GlobalMainAnchor,
            Req_StartPlaneTracking, Req_StopPlaneTracking, Req_PlaneGeneratorClear, Req_AnchorDestory, Req_AnchorChange,
            Cb_AnchorCreated, Cb_CloudAnchorCreated, Cb_CloudAnchorAllCreated, Cb_ARStatusAnchorDestroy,
            Cb_ARStatusSessionLostTracking, Cb_ARStatusSessionReTracking, Cb_SetGlobalAnchor, Cb_ClearGlobalAnchor);

/// Placing objects on the anchor. Owners: the spawner, the manipulator managers, the preview and the indicator.
QUORVA_ENUM(C_ARPlaneSpawn, None, Cb_ARSpawn, Cb_ARPlaneSpawn, Cb_ARLandingObject, Cb_OnPreviewSetting,
            Req_ManipulatorDestroy, Req_ManipulatorLock, Req_ManipulatorCreate, Req_SetManipulatorScale,
            Req_ARPlaneGuideDisable, Req_ARIndicatorSetTarget, Req_U_GetManipulatorScale, Req_U_CurrentManipulator,
            Req_SetPreviewObjectScaleInfo, Req_PreviewObjectDestroy);

/// To and from the host application. Owner: the bridge.
QUORVA_ENUM(C_Native, None, Cb_BaseStreamComplete, Cb_AllStreamComplete, Cb_ContentEnterStreamComplete,
            Cb_ContentOutStreamComplete, Cb_ContentEnterRequire, Cb_QELDownloadSuccess, Cb_QELDownloadFail,
            Cb_QELDownloadProgress, Cb_NodeQELSizeCheckResult, Cb_SetNativeUIStatus, Cb_SetNativeTessikEvent,
            Cb_ContentAnchorDestroy, Cb_ContentBackButtonComplete, Cb_NodeEventSuccess, Cb_NodeEventFail,
            Cb_ToggleNodeCancel, Cb_CameraDirectionChanged, Cb_ShowNativePopup, Cb_EditTextInput, Cb_ContentSoundOn,
            Cb_ContentSoundOff, Cb_ApplicationPause, Cb_NativeToggleBtn, Cb_NativeNormalBtn, Cb_CancelEditTextInput,
            Cb_SetEditTextInput, Cb_OnSpawnSuccess, Cb_OnShowProgress, Cb_OnHideProgress, Cb_OnContentActivate,
            Cb_OnContentDeactivate, Cb_OnContentPause, Cb_OnContentUnPause, Req_U_GlobalText, Req_U_SystemLanguage,
            Req_U_UserFirebaseId, Req_U_SubNodeCheck);

/// The sequence that brings a node's objects to the running content. Owner: `ContentEventWarpper`.
QUORVA_ENUM(C_ContentEvent, None, Cb_ContentObjectDestroy, Cb_ContentReady, Cb_MainVOPConvert, Cb_PreviewVOPConvert,
            Cb_ContentStart, Cb_CreateARFaceMask, Req_CommonSpawnARSetting, Req_U_OnAppBackButton);

/// In-app popups. Owner: `UnityPopupManager`.
QUORVA_ENUM(C_UNITY, None, Req_ShowPopup);

/// Photos and recordings. Owner: the capture front.
QUORVA_ENUM(C_Photography, None, Cb_EndPhotoCapture, Cb_EndStartRecording, Cb_SuccessStopRecording,
            Cb_FailStopRecording, Cb_EndResolutionChange, Cb_SuccessCancelRecording, Cb_FailCancelRecording,
            Cb_SuccessDeleteAllMediaFiles, Cb_FailDeleteAllMediaFiles, Cb_UIElementHide, Cb_UIElementShow,
            Cb_GetQuorvaFolderPath, Cb_SetStickerFrame, Cb_SetActiveStickerFrame, Cb_ClearStickerFrame,
            Req_ChangeVideoQuality, Req_PhotoCapture, Req_StartRecording, Req_StopRecording, Req_CancelRecording,
            Req_SetFullScreen, Req_SetSquareScreen, Req_U_SetActiveLoadingUI, Req_U_GetResolutionMode,
            Req_U_GetSquareBottomH, Req_GetQuorvaFolderPath, Req_DeleteAllMediaFiles, Req_EnablePhotography,
            Req_DisablePhotography, Req_SetContentUIParent, Req_DestoryContentUIParent, Req_AddNewSubCamera);

/// 3D masks and the face engine's helper. Owner: `ARMaskManager`.
QUORVA_ENUM(C_MSK, None, Req_RegistFaceUpdate, Req_UnRegistFaceUpdate, Req_U_GetCurrentIsTracking, Cb_OnMaskCreate,
            Cb_OnTrackongStateChange);

/// Spawning a volumetric performer and changing its video, between the video behaviour and its companions. Owner:
/// `Quorva4D_VideoBehavior`. `Cb_Change4DObject` also comes from a player whose frames stall after a resume.
QUORVA_ENUM(C_QUORVA4D, None, Cb_Spawn, Cb_SpawnTweeingAnimation, Cb_Change4DObject, Cb_ChangeAnimation, Cb_VideoPlay,
            Req_U_CurrentStageKey, Req_SetAnimationFadeIn);

}  // namespace Channel

/// How much of its own interface the host shows; the argument of `Cb_SetNativeUIStatus`.
QUORVA_ENUM(ENativeUIStatus, HideAll_UI, ShowAll_UI, ShowOnlyTop_UI, ShowOnlyBottom_UI);

/// The shape of what is captured; the argument of `Cb_EndResolutionChange`.
QUORVA_ENUM(CameraResolutionMode, Square, FullScreen, FixRatio, FoldScreen);

}  // namespace quorva::core
