/*
 * Delivers callbacks to the Java host, either as one-way notices or as questions with a text
 * answer. Both paths log the callback, look up its Java method name and convert the arguments; a
 * notice of the interface status instead sends a short code. Both depend on the host object
 * fetched in `Awake` and do nothing more than log without it.
 */
#include "shell/bridge/android_native_bridge.h"

#include "core/logging/dev_tool.h"
#include "core/logging/log_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "shell/flow/quorva_ar_manager.h"

namespace quorva::shell {
namespace {

using enum HostCallback;

// Affects the log alone; the method that is called gets its name from `JavaMethod`.
std::string_view LogName(HostCallback callback) {
  switch (callback) {
    case OnToggleNodeCancel:
      return "OnToggleNodeCance";
    case OnContentQELDeleteResult:
      return "ContentQELDeleteResult";
    case OnContentLocalQELSizeResult:
      return "GetContentLocalQELSizeResult";
    case OnCheckNodeRelation:
      return "OnSubNodeCheck";
    default:
      return EnumName(callback);
  }
}

/// Null for what is neither text nor a flag.
JavaValue ToJava(const Value& value) {
  if (const auto* const text = value.Peek<std::string>()) return *text;
  if (const auto* const flag = value.Peek<bool>()) return *flag;
  return {};
}

// Shapes the arguments to what each Java method takes. The first group drops whatever was passed,
// the second sends exactly one argument, null if it is not text, and the default converts all of
// them in order.
std::vector<JavaValue> JavaArguments(HostCallback callback, Arguments args) {
  switch (callback) {
    case OnAllStreamComplete:
    case OnContentDestroyAnchor:
    case OnShowProgress:
    case OnHideProgress:
    case OnContentActivate:
    case OnContentDeactivate:
    case OnEndStartRecording:
    case OnFailStopRecording:
    case OnSuccessCancelRecording:
    case OnFailCancelRecording:
    case OnSuccessDeleteAllMediaFiles:
    case OnFailDeleteAllMediaFiles:
    case OnEndResolutionChange:
      return {};
    case OnSpawnSuccess:
    case OnEndPhotoCapture:
    case OnSuccessStopRecording:
    case OnGetQuorvaFolderPath:
      return {args[0].Is<std::string>() ? ToJava(args[0]) : JavaValue()};
    case OnNodeQELSizeCheckResult:
      // The structure crosses as a single JSON string.
      return {ToJson(args[0].As<NodeQelSizeCheckResult>()).Dump()};
    case OnGetGlobalText:
      return {ToLower(args[0].Or<std::string>())};
    default:
      std::vector<JavaValue> values;
      for (const Value& value : args) values.push_back(ToJava(value));
      return values;
  }
}

}  // namespace

void AndroidNativeBridge::AddBeside(QuorvaARManager& manager) {
  // Looks for the base type, so a bridge of another kind also prevents a second one.
  if (manager.GetComponent<NativeBridge>()) return;
  core::LogManager::EventLog("QuorvaARManager", {"Add Android Native Manager"});
  manager.AddComponent<AndroidNativeBridge>();
}

void AndroidNativeBridge::Awake() {
  NativeBridge::Awake();
  try {
    unityActivity = JavaClass(kJavaClass).Call<JavaObject>("getInstance");
  } catch (...) {
    // After a failure here `unityActivity` stays empty, which the other methods test before they
    // call.
    core::DevTool::SystemErrorLog("NativeUIManager", CurrentErrorText());
  }
}

std::string_view AndroidNativeBridge::JavaMethod(HostCallback callback) {
  switch (callback) {
    case OnQELDownloadProgress:
      return "";  // The host's own library tells it.
    case OnSetNativeUIStatus:
      return "SetNativeUIStatus";
    default:
      return EnumName(callback);
  }
}

void AndroidNativeBridge::Notify(HostCallback callback, Arguments args) {
  // Leaves before the log line, so callbacks that have no Java method leave no trace there.
  if (JavaMethod(callback).empty()) return;
  MethodLog(LogName(callback));
  if (callback == OnSpawnSuccess) LogInfo("OnSpawnSuccess - {}", args[0].Or<std::string>());
  if (!unityActivity) return;
  if (callback != OnSetNativeUIStatus)
    return void(unityActivity.Invoke(JavaMethod(callback), JavaArguments(callback, args)));

  constexpr std::array kCodes = {"HA", "SA", "ST", "SB"};
  // The enum's number is the index: 2 sends "ST". Numbers past the table send nothing, and a
  // negative one becomes huge in the cast and is dropped too.
  const auto status = static_cast<std::size_t>(args[0].As<core::ENativeUIStatus>());
  if (status < kCodes.size()) unityActivity.Call(JavaMethod(callback), kCodes[status]);
}

std::string AndroidNativeBridge::Ask(HostCallback callback, Arguments args) {
  MethodLog(LogName(callback));
  if (!unityActivity) return "";
  JavaValue result;  // The asker is some content, which must not fail with the host.
  Guarded(EnumName(callback), [&] {
    result = unityActivity.Invoke(JavaMethod(callback), JavaArguments(callback, args), JavaResult::String);
  });
  // Null, or a result that was never set, holds no string and becomes the empty answer.
  const std::string* const answer = std::get_if<std::string>(&result);
  if (!answer) return "";
  return callback == OnGetSystemLanguage ? ToLower(*answer) : *answer;
}

}  // namespace quorva::shell
