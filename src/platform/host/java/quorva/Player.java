package quorva;

/**
 * The player, as libquorva.so offers it to a host application. There is one at a time. Make it, run it and close it
 * on one thread; from any other, use {@link Host#sendMessage}.
 */
public final class Player implements AutoCloseable {
  static {
    System.loadLibrary("quorva");
  }

  /** Takes the options of the `quorva` command. Throws IllegalStateException if the player cannot start. */
  public Player(String... options) {
    start(options);
  }

  /** Makes a host call on the bridge, at once. Throws IllegalStateException if there is no such call. */
  public native void call(String method, String argument);

  /** Runs one frame; the host's callbacks come from inside it. False once the player has asked to quit. */
  public native boolean runFrame();

  /** Tells the content that the application has gone to the background, or come back. */
  public native void setPaused(boolean paused);

  /** Tells the content that the application has lost the user's input, to a dialog or another window, or has it again. */
  public native void setFocused(boolean focused);

  @Override
  public native void close();

  private static native void start(String[] options);
}
