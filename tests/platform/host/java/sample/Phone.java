package sample;

import java.util.function.Consumer;

public final class Phone {
  public static final int SDK = 33;

  public String describe(String text) {
    return text == null ? null : "text " + text + " of " + text.length();
  }

  public String describe(boolean flag) {
    return "flag " + flag;
  }

  public void explode() {
    throw new IllegalArgumentException("bang");
  }

  public static void onOtherThread(Consumer<String> listener) throws InterruptedException {
    Thread thread = new Thread(() -> {
      listener.accept("direct");
      quorva.Host.sendMessage("Desk", "Ring", "by name");
      quorva.Host.sendMessage("Desk", "Hidden", "refused");
    });
    thread.start();
    thread.join();
  }
}
