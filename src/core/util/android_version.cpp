/*
 * Reads static fields of the Java class android.os.Build$VERSION by name. A read that throws Error
 * yields a default value, so callers need no platform check.
 */
#include "core/util/android_version.h"

#include "platform/base/error.h"
#include "platform/host/java.h"

namespace quorva::core::AndroidVersion {
namespace {

template <class T>
T Field(std::string_view name) {
  try {
    return JavaClass("android.os.Build$VERSION").Get<T>(name);
  } catch (const Error&) {
    return T();
  }
}

}  // namespace

// A failed read gives a default JavaString, which value_or turns into empty text.
std::string RELEASE() { return Field<JavaString>("RELEASE").value_or(""); }
std::string SDK() { return Field<JavaString>("SDK").value_or(""); }
int SDK_INT() { return Field<int>("SDK_INT"); }

}  // namespace quorva::core::AndroidVersion
