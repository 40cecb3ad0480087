#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// For the few files that speak JNI themselves.

namespace quorva::jni {

/// JNI's own "UTF" calls use a modified encoding, which garbles emoji and aborts on invalid bytes; these two do not.
/// What cannot be converted becomes a replacement character, and a null string the empty text.
std::string ToUtf8(JNIEnv* env, jstring text);
jstring FromUtf8(JNIEnv* env, std::string_view text);

/// Turns a pending Java exception into an Error with its text.
void Check(JNIEnv* env);

/// Runs the body of a native method. What it throws reaches Java as an IllegalStateException.
void Boundary(JNIEnv* env, const auto& body) {
  try {
    body();
  } catch (const std::exception& error) {
    jclass type = env->FindClass("java/lang/IllegalStateException");
    jmethodID constructor = env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
    jobject exception = env->NewObject(type, constructor, FromUtf8(env, error.what()));
    if (exception) env->Throw(static_cast<jthrowable>(exception));
  }
}

}  // namespace quorva::jni
