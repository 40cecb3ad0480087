/*
 * Moves text between C++ and Java as UTF-8 byte arrays that Java's String class encodes and
 * decodes, and turns a pending Java exception into a call of Fail. Each conversion runs in a local
 * reference frame of its own, so its temporary references do not pile up in the caller's.
 */
#include "platform/host/jni_support.h"

#include "platform/base/error.h"

namespace quorva::jni {
namespace {

constexpr char kEncoding[] = "UTF-8";

}  // namespace

std::string ToUtf8(JNIEnv* env, jstring text) {
  if (!text) return {};
  env->PushLocalFrame(4);
  jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(kEncoding)));
  // If getBytes threw, there is no array to measure; the result is then empty and the exception
  // stays pending.
  std::string result(env->ExceptionCheck() ? 0 : env->GetArrayLength(bytes), '\0');
  if (!result.empty()) env->GetByteArrayRegion(bytes, 0, result.size(), reinterpret_cast<jbyte*>(result.data()));
  env->PopLocalFrame(nullptr);
  return result;
}

jstring FromUtf8(JNIEnv* env, std::string_view text) {
  env->PushLocalFrame(4);
  jobject result = nullptr;
  if (jbyteArray bytes = env->NewByteArray(text.size())) {
    env->SetByteArrayRegion(bytes, 0, text.size(), reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    result = env->NewObject(type, constructor, bytes, env->NewStringUTF(kEncoding));
  }
  // Popping the frame frees its references but carries this one over into the caller's frame.
  return static_cast<jstring>(env->PopLocalFrame(result));
}

void Check(JNIEnv* env) {
  jthrowable exception = env->ExceptionOccurred();
  if (!exception) return;
  // Must come before toString, as JNI permits hardly any call while an exception is pending.
  env->ExceptionClear();
  jmethodID toString = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
  const auto text = static_cast<jstring>(env->CallObjectMethod(exception, toString));
  env->ExceptionClear();
  Fail("{}", text ? ToUtf8(env, text) : "A Java exception");
}

}  // namespace quorva::jni
