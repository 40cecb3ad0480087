package com.tolmek.orvant.browser.unitywrapper;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;
import quorva.Host;

/**
 * A host's package library in small. Its cloud has every product but "missing", each with the one object "clip", and
 * it answers from threads of its own. It also notes each call, without the request key.
 */
public final class OrvantBrowserWrapper {
  private static final List<String> calls = new ArrayList<>();
  private static final List<Thread> workers = new ArrayList<>();
  private static Path root;

  private final Map<String, String> registry = Collections.synchronizedMap(new LinkedHashMap<>());

  public static void setRoot(String folder) {
    root = Path.of(folder);
  }

  public static boolean isIdle() {
    return workers.stream().noneMatch(Thread::isAlive);
  }

  public static String takeCalls() {
    String taken = String.join("\n", calls);
    calls.clear();
    return taken;
  }

  public void init(String config, String engineVersion) { note(config, engineVersion); }
  public void initPlatformInfo(String device, String os, String service) { note(device, os, service); }

  public String getLocalQel(String id) { return opened(id); }
  public String getLocalQel(String id, String version) { return opened(id + "@" + version); }
  public String getLocalQelByName(String name) { return opened(idNamed(name)); }
  public String getLocalQelInfo(String id) { return registry.get(id); }
  public String getLocalQelInfoByName(String name) { return registry.get(idNamed(name)); }
  public String getLocalProductIds() { return "{\"stringList\":" + eachField("pdId") + "}"; }
  public String getLocalQelNames() { return registry.isEmpty() ? null : "{\"stringArray\":" + eachField("name") + "}"; }
  public String getProductList() { return "{\"pdInfoList\":" + registry.values() + "}"; }

  public void insertPackage(String record) { registry.put(field(record, "pdId"), record); }
  public void deletePackage(String id) { registry.remove(id); }

  public void overwritePackage(String list) {
    registry.clear();
    String records = list.substring("{\"pdInfoList\":[".length(), list.length() - "]}".length());
    for (String record : records.split(",(?=\\{\"resultCode\")")) {
      if (!record.isEmpty()) insertPackage(record);
    }
  }

  public void getServerQelList(String key, String form) { note(form); succeed(key, "get_product_list", "[{\"id\":\"pet\"}]"); }
  public void getServerQelInfo(String key, String id) { note(id); describe(key, id); }
  public void getServerQelInfoSpecificVersion(String key, String id, String version) { note(id, version); describe(key, id); }
  public void getServerQelInfoMultiOS(String key, String id, String codes) { note(id, codes); describe(key, id); }
  public void getServerQelInfoMultiOSWithVersion(String key, String id, String version, String codes) {
    note(id, version, codes);
    describe(key, id);
  }
  public void getServerQelInfos(String key, String ids) {
    note(ids);
    succeed(key, "get_products", "{\"infoList\":[{\"id\":\"pet\",\"info\":" + record("pet") + "}]}");
  }

  public void getQelById(String key, String id, String timeout) { note(id, timeout); install(key, id); }
  public void getQelById(String key, String id, String version, String timeout) {
    note(id, version, timeout);
    install(key, id + "@" + version);
  }
  public void downloadQelById(String key, String id, String timeout) { note(id, timeout); install(key, id); }
  public void downloadQelById(String key, String id, String version, String timeout) {
    note(id, version, timeout);
    install(key, id + "@" + version);
  }
  public void getMainVop(String key, String id, String timeout) { note(id, timeout); install(key, id); }
  public void getVop(String key, String id, String name, String timeout) { note(id, name, timeout); install(key, id); }
  public void getQelByProductInfo(String key, String info, String timeout) { note(info, timeout); installRecord(key, info); }
  public void downloadQelByProductInfo(String key, String info, String timeout) { note(info, timeout); installRecord(key, info); }
  public void getMainVopByProductInfo(String key, String info, String timeout) { note(info, timeout); installRecord(key, info); }
  public void downloadVop(String key, String info, String sequences, String timeout) {
    note(info, sequences, timeout);
    installRecord(key, info);
  }
  public void getVopByProductInfo(String key, String info, String name, String timeout) {
    note(info, name, timeout);
    installRecord(key, info);
  }

  public void cancelDownload(String id) { note(id); }
  public void deleteQel(String id) { note(id); registry.remove(id); }
  public void deleteExpiredQel(String id, int days) { note(id, "" + days); }
  public void cleanQel() { note(); registry.clear(); }
  public void cleanExpiredQel(int days) { note("" + days); }

  private static void note(String... arguments) {
    calls.add(new Throwable().getStackTrace()[1].getMethodName() + "(" + String.join(" ", arguments) + ")");
  }

  private static void inBackground(Runnable work) {
    Thread worker = new Thread(work);
    workers.add(worker);
    worker.start();
  }

  private static String record(String id) {
    return """
        {"pdId":"%s","name":"The %s","qelList":[{"qelFileName":"android.qel","mainVOP":"clip",\
        "vopList":[{"vopType":2002,"vopFileName":"clip","vopFileSize":6}]}]}""".formatted(id, id);
  }

  private static void describe(String key, String id) {
    succeed(key, "get_product", record(id));
  }

  private void installRecord(String key, String info) {
    install(key, field(info, "pdId"));
  }

  private void install(String key, String id) {
    inBackground(() -> {
      try {
        if (id.equals("missing")) throw new IOException("no such product");
        Files.writeString(Files.createDirectories(root.resolve(id)).resolve("clip"), "frames");
        send("OnProgress", key, "", "0.5");
        insertPackage(record(id));
        send("OnSuccess", key, "download_qel", opened(id));
      } catch (IOException failure) {
        send("OnError", key, "", "{\"errCode\":2100,\"errMsg\":" + quoted(failure.getMessage()) + "}");
      }
    });
  }

  private String opened(String id) {
    if (!registry.containsKey(id)) return null;
    return "{\"pdInfo\":%s,\"path\":%s,\"platform\":\"android.qel\"}".formatted(registry.get(id), quoted("" + root.resolve(id)));
  }

  private String idNamed(String name) {
    return registry.keySet().stream().filter(id -> field(registry.get(id), "name").equals(name)).findFirst().orElse("");
  }

  private String eachField(String name) {
    return registry.values().stream().map(record -> quoted(field(record, name))).collect(Collectors.joining(",", "[", "]"));
  }

  private static void succeed(String key, String api, String result) {
    inBackground(() -> send("OnSuccess", key, api, result));
  }

  private static void send(String method, String key, String api, String result) {
    Host.sendMessage("[Orvant Browser]", method, "{\"key\":\"%s\",\"api\":\"%s\",\"result\":%s}".formatted(key, api, quoted(result)));
  }

  private static String field(String json, String name) {
    Matcher found = Pattern.compile("\"" + name + "\":\"([^\"]*)\"").matcher(json);
    return found.find() ? found.group(1) : "";
  }

  private static String quoted(String text) {
    return "\"" + text.replace("\\", "\\\\").replace("\"", "\\\"") + "\"";
  }
}
