package example;

import com.google.firebase.UnityBridge;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;
import java.util.Arrays;
import java.util.Set;
import quorva.Player;

/** A host application in small: takes one menu node from download to unload, and prints every callback. */
public final class ExampleHost {
  private static final Set<String> FAILURES = Set.of("OnQELDownloadFail", "OnNodeEventFail", "OnShowNativePopup");
  private static final int PATIENCE_SECONDS = 120;

  private final Player player;

  /** Arguments: a file with the size tree, a file with the node, then any options of the player. */
  public static void main(String[] arguments) throws IOException {
    if (arguments.length < 2) {
      System.err.println("usage: ExampleHost SIZE_TREE.json NODE.json [player options]");
      System.exit(2);
    }
    String sizeTree = Files.readString(Path.of(arguments[0]));
    String node = Files.readString(Path.of(arguments[1]));
    try (Player player = new Player(Arrays.copyOfRange(arguments, 2, arguments.length))) {
      new ExampleHost(player).visit(sizeTree, node);
    }
  }

  private ExampleHost(Player player) {
    this.player = player;
  }

  private void visit(String sizeTree, String node) {
    await("OnUnityIsReady");
    request("UnityBaseStreamStart", "develop", "OnBaseStreamComplete");
    player.call("GetQelNodeTree", sizeTree);
    request("ContentQELSizeCheck", "{\"NodeDataset\":[" + node + "]}", "OnNodeQELSizeCheckResult");
    request("ContentQELDownload", node, "OnQELDownloadSuccess");
    request("ContentNodeSelect", node, "OnAllStreamComplete");
    request("ContentNodeEventSelect", node, "OnNodeEventSuccess");
    request("ContentUnload", "n", "OnAllStreamComplete");
  }

  private void request(String call, String argument, String answer) {
    player.call(call, argument);
    await(answer);
  }

  /** Runs frames until that callback has come. */
  private void await(String wanted) {
    Instant deadline = Instant.now().plusSeconds(PATIENCE_SECONDS);
    while (Instant.now().isBefore(deadline)) {
      UnityBridge.Callback callback = UnityBridge.getInstance().take();
      if (callback == null) {
        if (!player.runFrame()) break;
        continue;
      }
      System.out.println(callback.name() + callback.arguments());
      if (callback.name().equals(wanted)) return;
      if (FAILURES.contains(callback.name())) break;
    }
    throw new IllegalStateException(wanted + " did not come");
  }
}
