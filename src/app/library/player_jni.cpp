// The native half of quorva.Player.

#include "app/player.h"
#include "platform/host/host_calls.h"
#include "platform/host/jni_runtime.h"
#include "platform/host/jni_support.h"

namespace quorva::app {
namespace {

/// Not a smart pointer: a host that exits without closing must not have the scene torn down under a halted machine.
Player* player = nullptr;
// How many `WithPlayer` calls are on the stack. It is above zero while the player's code runs,
// which is when a callback can reach Java and come back in here.
int callsInProgress = 0;

// The count drops through a scope guard, so it does so also when `use` throws; a count left above
// zero would make `Close` refuse from then on.
void WithPlayer(JNIEnv* env, const auto& use) {
  jni::Boundary(env, [&] {
    if (!player) Fail("the player is closed");
    ++callsInProgress;
    const ScopeExit leave([] { --callsInProgress; });
    use(*player);
  });
}

// The runtime is installed before the player is made, so the constructor can already reach Java.
// `player` is set only once that constructor has returned, so a failed start leaves it null.
void Start(JNIEnv* env, jobjectArray words) {
  if (player) Fail("a player is running already");
  std::vector<std::string> arguments;
  for (jsize i = 0; i < env->GetArrayLength(words); ++i) {
    arguments.push_back(jni::ToUtf8(env, static_cast<jstring>(env->GetObjectArrayElement(words, i))));
  }
  Options options = ParseOptions(arguments);
  options.host = HostKind::Java;

  JavaVM* machine = nullptr;
  env->GetJavaVM(&machine);
  JavaRuntime::Install(MakeJniRuntime(machine));
  player = new Player(options);
}

void Close() {
  if (callsInProgress > 0) Fail("the player cannot be closed from one of its callbacks");
  // The pointer is null before the destructor begins, so a call that arrives during the teardown
  // fails as closed. Closing twice deletes null, which does nothing.
  delete std::exchange(player, nullptr);
  JavaRuntime::Install(nullptr);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_quorva_Player_start(JNIEnv* env, jclass, jobjectArray options) {
  jni::Boundary(env, [&] { Start(env, options); });
}

JNIEXPORT void JNICALL Java_quorva_Player_call(JNIEnv* env, jobject, jstring method, jstring argument) {
  WithPlayer(env, [&](Player&) { CallFromHost(kBridgeObject, jni::ToUtf8(env, method), jni::ToUtf8(env, argument)); });
}

JNIEXPORT jboolean JNICALL Java_quorva_Player_runFrame(JNIEnv* env, jobject) {
  // Stays false if the frame throws.
  bool goesOn = false;
  WithPlayer(env, [&](Player& running) {
    running.RunFrame();
    goesOn = !running.QuitRequested();
  });
  return goesOn;
}

JNIEXPORT void JNICALL Java_quorva_Player_setPaused(JNIEnv* env, jobject, jboolean paused) {
  WithPlayer(env, [&](Player&) { Scene::Current().SetPaused(paused); });
}

JNIEXPORT void JNICALL Java_quorva_Player_setFocused(JNIEnv* env, jobject, jboolean focused) {
  WithPlayer(env, [&](Player&) { Scene::Current().SetFocused(focused); });
}

JNIEXPORT void JNICALL Java_quorva_Player_close(JNIEnv* env, jobject) { jni::Boundary(env, Close); }

}  // extern "C"
}  // namespace quorva::app
