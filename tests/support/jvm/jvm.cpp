/*
 * Starts a Java virtual machine inside the test process and routes Java calls to it while a
 * `JavaHost` lives. The machine outlasts its host: a later one finds the pointer set and installs
 * a new runtime over the same machine, whatever jar it names.
 */
#include "tests/support/jvm/jvm.h"

#include <jni.h>

#include "platform/base/error.h"
#include "platform/host/jni_runtime.h"
#include "platform/storage/folders.h"

#ifdef QUORVA_SANITIZE
// The machine uses segmentation faults for its own ends, and never frees its memory.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { return "handle_segv=0"; }
// Defined at the end, since it reads `machine`; a nonzero result skips the leak check.
extern "C" [[gnu::visibility("default")]] int __lsan_is_turned_off();
#endif

namespace quorva::test {
namespace {

JavaVM* machine = nullptr;

void StartMachine(std::string_view jarName) {
  std::string classPath =
      fmt::format("-Djava.class.path={0}/quorva.jar:{0}/{1}.jar", (InstallationPath() / "java").string(), jarName);
  // Both strings are named variables because the options hold bare pointers into them until the
  // machine is created.
  std::string check = "-Xcheck:jni";
  JavaVMOption options[] = {{classPath.data()}, {check.data()}};
  JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) Fail("cannot start a Java virtual machine");
}

}  // namespace

JavaHost::JavaHost(std::string_view jarName) {
  if (!machine) StartMachine(jarName);
  JavaRuntime::Install(MakeJniRuntime(machine));
}

JavaHost::~JavaHost() { JavaRuntime::Install(nullptr); }

}  // namespace quorva::test

#ifdef QUORVA_SANITIZE
int __lsan_is_turned_off() { return quorva::test::machine != nullptr; }
#endif
