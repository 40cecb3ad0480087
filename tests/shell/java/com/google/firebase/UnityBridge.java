package com.google.firebase;

/** A careless host: it lacks most callbacks, and one of them throws. */
public final class UnityBridge {
  public static String heard = "";

  /** A new host: what an earlier test heard is forgotten. */
  public static UnityBridge getInstance() {
    heard = "";
    return new UnityBridge();
  }

  public void OnUnityIsReady() { heard += "ready "; }
  public void OnCameraDirectionChanged(boolean front) { heard += front ? "front " : "back "; }
  public void OnNodeEventFail(String nodeId) { throw new IllegalStateException(nodeId); }
  public String OnGetSystemLanguage() { return null; }
}
