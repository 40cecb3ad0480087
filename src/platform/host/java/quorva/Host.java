package quorva;

/** What a host application, and its plug-ins, use to reach into the running player. */
public final class Host {
  /** The activity that the player hands to plug-ins and sends its broadcasts through. The host sets it. */
  public static volatile Object currentActivity;

  /** Calls a method of the named scene object at the start of the next frame. Any thread may send. */
  public static native void sendMessage(String object, String method, String argument);

  private Host() {}
}
