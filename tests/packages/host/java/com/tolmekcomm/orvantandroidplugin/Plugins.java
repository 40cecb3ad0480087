package com.tolmekcomm.orvantandroidplugin;

import quorva.Host;

/** A host's device plug-in, on a phone whose Wi-Fi comes on when the user is asked. */
public final class Plugins {
  public static final class Activity {
    boolean wifiEnabled;

    public Object getSystemService(String name) {
      return name.equals("wifi") ? this : null;
    }

    public boolean isWifiEnabled() {
      return wifiEnabled;
    }
  }

  public static void startActivity() {
    Host.currentActivity = new Activity();
  }

  public static void checkWifiScanAlwaysAvailable(Activity activity) {
    activity.wifiEnabled = true;
  }
}
