/*
 * Checks and requests Android permissions through a Java service object. `CheckPermission` answers
 * at once if nothing is lacking; otherwise it sends a request, and its callbacks run later on the
 * main thread, when the Java listener reports.
 */
#include "shell/bridge/android_permissions.h"

#include <algorithm>

#include "platform/base/main_thread.h"
#include "platform/host/java.h"
#include "platform/scene/scene.h"

namespace quorva::shell {
namespace AndroidPermissionController {
namespace {

// Both Java objects are made together with the struct, and the functions below reach them through
// the current scene.
struct Plugin final : SceneSystem {
  JavaObject activity = CurrentActivity();
  JavaObject permissionService = JavaClass("quorva.plugin.PermissionService").New();
};

}  // namespace

bool IsPermissionGranted(const std::string& permissionName) {
  const Plugin& plugin = Scene::Current().System<Plugin>();
  return plugin.permissionService.Call<bool>("isGranted", plugin.activity, permissionName);
}

bool IsAllPermissionGranted() {
  constexpr std::array kAll = {PERMISSION_CAMERA, PERMISSION_FINE_LOCATION, PERMISSION_WRITE_EXTERNAL_STORAGE,
                               PERMISSION_MICROPHONE};
  return std::ranges::all_of(kAll, IsPermissionGranted);
}

void RequestPermission(const std::vector<std::string>& permissionNames, Report callback) {
  // Holds its own copy of the callback, since the reports come after this function may have
  // returned. The name and the flag are copied into the posted call, which moves the report to the
  // main thread.
  const JavaObject listener =
      JavaClass("java.util.function.BiConsumer").Implement([callback](const std::string&, auto arguments) {
        if (arguments.size() != 2) return;
        PostToMainThread(std::bind_front(callback, std::get<std::string>(arguments[0]), std::get<bool>(arguments[1])));
      });
  const Plugin& plugin = Scene::Current().System<Plugin>();
  plugin.permissionService.Call("request", plugin.activity, permissionNames, listener);
}

// Leaves out the microphone, which `IsAllPermissionGranted` does count.
void RequestPermission(Report callback) {
  RequestPermission({PERMISSION_CAMERA, PERMISSION_FINE_LOCATION, PERMISSION_WRITE_EXTERNAL_STORAGE},
                    std::move(callback));
}

}  // namespace AndroidPermissionController

void PermissionCheckManager::CheckPermission(const std::vector<EPermissionType>& permissions, Action onAllowCallback,
                                             Callback<void(const std::vector<EPermissionType>&)> onDenyCallback) {
  using namespace AndroidPermissionController;
  // Indexed by the value of `EPermissionType`, so the order must follow that enum. Being static,
  // the table needs no capture and outlives this call, as the listener requires.
  static constexpr std::array kNames = {PERMISSION_WRITE_EXTERNAL_STORAGE, PERMISSION_FINE_LOCATION, PERMISSION_CAMERA,
                                        PERMISSION_MICROPHONE};
  const auto nameOf = [](EPermissionType type) { return std::string(kNames[static_cast<std::size_t>(type)]); };

  std::vector<std::string> names;
  // Going through the enum and not the argument asks for a permission once even if it is listed
  // twice.
  for (const EPermissionType type : EnumValues<EPermissionType>()) {
    if (std::ranges::count(permissions, type) > 0) names.push_back(nameOf(type));
  }
  // An empty list counts as granted, so the callback then runs before this function returns.
  if (IsAllPermissionGranted() || std::ranges::all_of(names, IsPermissionGranted)) return onAllowCallback();

  RequestPermission(names, [=](const std::string& name, bool granted) {
    if (granted) return onAllowCallback();
    std::vector<EPermissionType> denied = EnumValues<EPermissionType>();
    // A report carries one name, so the list is cut down to the type with that name.
    std::erase_if(denied, [&](EPermissionType type) { return nameOf(type) != name; });
    onDenyCallback(denied);
  });
}

}  // namespace quorva::shell
