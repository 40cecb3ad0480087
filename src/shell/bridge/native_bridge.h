#pragma once

#include <optional>
#include <string>

#include "core/bus/message_customer.h"
#include "platform/scene/behaviour.h"
#include "shell/bridge/host_callback.h"
#include "shell/driver/host_package_records.h"

namespace quorva::shell {

/// The component that the host talks to, and the bus's relay to the host. Its described methods are the host calls
/// of docs/host-api.md. None returns anything: answers are callbacks. A bad argument is logged, and gets no answer.
/// A subclass decides how the callbacks reach its host.
/// The scene owns it; it is on the bus from its wake until it is destroyed.
class NativeBridge : public Behaviour {
 public:
  using Text = const std::string&;

  // Content and packages.
  void UnityBaseStreamStart(Text serverType);
  void ARAPIUpdateRequest();
  virtual void GetQelNodeTree(Text json);
  virtual void ContentQELSizeCheck(Text json);
  virtual void ContentNodeSelect(Text json);
  virtual void ContentQELDownload(Text json);
  virtual void ContentQELDownloadProgress(Text idAndProgress);
  virtual void ContentNodeEventSelect(Text json);
  void ContentUnload(Text isFront);
  void ContentQELDelete(Text json);
  void GetARContentLocalQELSize(Text json);
  void GetQel(Text productAndProducer);

  // The AR session, sound, pausing and the screen.
  void DefaultARCameraSpawn(Text isFront);
  void ContentSetARCameraDirectionToggle();
  void ContentARCameraPause();
  void ContentARCameraStart();
  void ContentSoundOn();
  void ContentSoundOff();
  void ContentPause();
  void ContentUnPause();
  void ApplicationPause(Text isPause);
  void ContentBackButton();
  void ContentARObjectDestroy();
  void ContentSetPlaneMode();
  void ContentSetNoPlaneMode();
  void SetScreenSafeArea(Text pixels);
  void SetNativeBottomUIArea(Text pixels);
  void SetNativeTopUIArea(Text pixels);

  // The host's own interface.
  void NativePopupConfirm();
  void SetEditTextInput(Text text);
  void CancelEditTextInput();
  void NativeNormalBtn(Text fields);
  void NativeToggleBtn(Text fields);
  void NativeTessikEvent(Text event);

  // Photos and videos.
  void ChangeVideoQuality(Text mode);
  void PhotoCapture();
  void StartRecording(Text keyFrameInterval);
  void StopRecording();
  void CancelRecording();
  void SetFullScreen();
  void SetSquareScreen();
  void GetQuorvaFolderPath();
  void DeleteAllMediaFiles();

 protected:
  /// Gets the arguments of the bus event as they were sent; the three results of the bridge's own get one JSON text.
  virtual void Notify(HostCallback callback, Arguments args) = 0;

  /// For `OnGetGlobalText`, `OnGetSystemLanguage`, `OnGetUserFirebaseId` and `OnCheckNodeRelation`.
  virtual std::string Ask(HostCallback callback, Arguments args) = 0;

  // An override calls these too. The host hears `OnUnityIsReady` from `Start`, once all subscriptions stand.
  void Awake() override;
  void Start() override;
  void OnDestroy() override { msgCustomer.Dispose(); }

  static void MethodLog(std::string_view method);
  static void MethodLog(std::string_view method, std::string_view value);

  /// The size tree that is kept among the streaming assets. Both throw on failure.
  static NodeQELUpdateSizeDataset JsonHelper_Read();
  static void JsonHelper_Write(std::string_view content);

 private:
  void NotifyWithJson(HostCallback callback, const Json& json);
  static void RequestCapture(std::string_view method, core::C_Photography request);

  core::MessageCustomer_Base msgCustomer;

  QUORVA_DESCRIBE(NativeBridge, Behaviour,
                  Methods(UnityBaseStreamStart, ARAPIUpdateRequest, GetQelNodeTree, ContentQELSizeCheck,
                          ContentNodeSelect, ContentQELDownload, ContentQELDownloadProgress, ContentNodeEventSelect,
                          ContentUnload, ContentQELDelete, GetARContentLocalQELSize, GetQel),
                  Methods(DefaultARCameraSpawn, ContentSetARCameraDirectionToggle, ContentARCameraPause,
                          ContentARCameraStart, ContentSoundOn, ContentSoundOff, ContentPause, ContentUnPause,
                          ApplicationPause, ContentBackButton, ContentARObjectDestroy, ContentSetPlaneMode,
                          ContentSetNoPlaneMode, SetScreenSafeArea, SetNativeBottomUIArea, SetNativeTopUIArea),
                  Methods(NativePopupConfirm, SetEditTextInput, CancelEditTextInput, NativeNormalBtn, NativeToggleBtn,
                          NativeTessikEvent),
                  Methods(ChangeVideoQuality, PhotoCapture, StartRecording, StopRecording, CancelRecording,
                          SetFullScreen, SetSquareScreen, GetQuorvaFolderPath, DeleteAllMediaFiles));
};

}  // namespace quorva::shell
