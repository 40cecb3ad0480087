package com.google.firebase;

import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import java.util.Queue;

/**
 * The class that the player looks for, with one method for each callback. All are called on the thread that runs the
 * frames. An application would update its screens here; this one queues the callbacks for the example to read.
 */
public final class UnityBridge {
  public record Callback(String name, List<Object> arguments) {}

  private static final UnityBridge INSTANCE = new UnityBridge();

  private final Queue<Callback> callbacks = new ArrayDeque<>();

  public static UnityBridge getInstance() { return INSTANCE; }

  /** The oldest callback not yet taken, or null. */
  public Callback take() { return callbacks.poll(); }

  // Start-up.
  public void OnAddNativeUIEventCallBack() { heard("OnAddNativeUIEventCallBack"); }
  public void OnUnityIsReady() { heard("OnUnityIsReady"); }
  public void OnBaseStreamComplete(String usable) { heard("OnBaseStreamComplete", usable); }

  // Packages.
  public void OnNodeQELSizeCheckResult(String json) { heard("OnNodeQELSizeCheckResult", json); }
  public void OnQELDownloadSuccess(String nodeId) { heard("OnQELDownloadSuccess", nodeId); }
  public void OnQELDownloadFail(String nodeId) { heard("OnQELDownloadFail", nodeId); }
  public void OnContentQELDeleteResult(String json) { heard("OnContentQELDeleteResult", json); }
  public void OnContentLocalQELSizeResult(String json) { heard("OnContentLocalQELSizeResult", json); }
  public void OnGetQelResult(String json) { heard("OnGetQelResult", json); }

  // Content.
  public void OnContentEnterStreamComplete(String nodeId) { heard("OnContentEnterStreamComplete", nodeId); }
  public void OnContentOutStreamComplete() { heard("OnContentOutStreamComplete"); }
  public void OnAllStreamComplete() { heard("OnAllStreamComplete"); }
  public void OnNodeEventSuccess(String nodeId) { heard("OnNodeEventSuccess", nodeId); }
  public void OnNodeEventFail(String nodeId) { heard("OnNodeEventFail", nodeId); }
  public void OnSpawnSuccess(String nodeId) { heard("OnSpawnSuccess", nodeId); }
  public void OnToggleNodeCancel(String nodeId) { heard("OnToggleNodeCancel", nodeId); }
  public void OnContentActivate() { heard("OnContentActivate"); }
  public void OnContentDeactivate() { heard("OnContentDeactivate"); }
  public void OnContentEnterRequire() { heard("OnContentEnterRequire"); }
  public void OnContentDestroyAnchor() { heard("OnContentDestroyAnchor"); }
  public void OnContentBackButtonComplete(boolean done) { heard("OnContentBackButtonComplete", done); }
  public void OnCameraDirectionChanged(boolean front) { heard("OnCameraDirectionChanged", front); }
  public void OnSetNativeTessikEvent(String event) { heard("OnSetNativeTessikEvent", event); }

  // The host's own interface.
  public void SetNativeUIStatus(String status) { heard("SetNativeUIStatus", status); }
  public void OnShowNativePopup(String code) { heard("OnShowNativePopup", code); }
  public void OnEditTextInput(String text) { heard("OnEditTextInput", text); }
  public void OnShowProgress() { heard("OnShowProgress"); }
  public void OnHideProgress() { heard("OnHideProgress"); }

  // Photos and recordings.
  public void OnEndPhotoCapture(String path) { heard("OnEndPhotoCapture", path); }
  public void OnEndStartRecording() { heard("OnEndStartRecording"); }
  public void OnSuccessStopRecording(String path) { heard("OnSuccessStopRecording", path); }
  public void OnFailStopRecording() { heard("OnFailStopRecording"); }
  public void OnSuccessCancelRecording() { heard("OnSuccessCancelRecording"); }
  public void OnFailCancelRecording() { heard("OnFailCancelRecording"); }
  public void OnGetQuorvaFolderPath(String path) { heard("OnGetQuorvaFolderPath", path); }
  public void OnSuccessDeleteAllMediaFiles() { heard("OnSuccessDeleteAllMediaFiles"); }
  public void OnFailDeleteAllMediaFiles() { heard("OnFailDeleteAllMediaFiles"); }
  public void OnEndResolutionChange() { heard("OnEndResolutionChange"); }

  // Questions, answered at once.
  public String OnGetGlobalText(String id) { return id; }
  public String OnGetSystemLanguage() { return Locale.getDefault().getLanguage().equals("ko") ? "kr" : "en"; }
  public String OnGetUserFirebaseId() { return ""; }
  public String OnCheckNodeRelation(String loadedNodeId, String nodeId) { return "y"; }

  private void heard(String name, Object... arguments) { callbacks.add(new Callback(name, Arrays.asList(arguments))); }

  private UnityBridge() {}
}
