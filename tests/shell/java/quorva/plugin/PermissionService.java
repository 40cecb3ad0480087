package quorva.plugin;

import java.util.function.BiConsumer;

/** A phone whose user allows the camera and nothing else. */
public final class PermissionService {
  public boolean isGranted(Object activity, String permission) {
    return permission.endsWith("CAMERA");
  }

  public void request(Object activity, String[] permissions, BiConsumer<String, Boolean> report)
      throws InterruptedException {
    Thread dialog = new Thread(() -> {
      for (String permission : permissions) report.accept(permission, isGranted(activity, permission));
    });
    dialog.start();
    dialog.join();
  }
}
