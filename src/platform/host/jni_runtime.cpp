/*
 * Carries calls between the player and a Java virtual machine in both directions. Outgoing calls
 * meet in Reflect, which boxes the arguments, calls a static method of quorva.Reflection and
 * unboxes the result. Incoming calls enter through three native methods: a message is posted to
 * the main thread, a proxy call runs its handler at once on the calling thread, and a release
 * deletes that handler. MakeJniRuntime has to run first, because it sets the machine and the class
 * table on which the rest relies.
 */
#include "platform/host/jni_runtime.h"

#include "platform/base/error.h"
#include "platform/host/host_calls.h"
#include "platform/host/jni_support.h"

// Values cross boxed, and quorva.Reflection finds the member: JNI alone would need each method's signature.

namespace quorva {
namespace {

using jni::Check;

JavaVM* machine = nullptr;

/// Detaches a thread that we attached when it ends.
struct Attachment {
  // As a daemon, the thread does not hold up the shutdown of the machine. If attaching fails, env
  // stays null and Env throws.
  Attachment() { machine->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr); }
  ~Attachment() { machine->DetachCurrentThread(); }
  JNIEnv* env = nullptr;
};

// Gives null on a thread that is not attached, and never attaches it, which the destructor of
// JniPeer depends on.
JNIEnv* AttachedEnv() {
  void* env = nullptr;
  return machine->GetEnv(&env, JNI_VERSION_1_8) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

JNIEnv* Env() {
  // A thread that Java or someone else attached leaves here, so it gets no Attachment and is not
  // detached by us. One that we attached also leaves here from its second call on.
  if (JNIEnv* env = AttachedEnv()) return env;
  thread_local const Attachment attachment;
  if (!attachment.env) Fail("This thread cannot enter the Java virtual machine");
  return attachment.env;
}

/// Frees the local references of one call: a native thread never returns to Java to have that done.
class LocalFrame final {
 public:
  // Reserves room for at least 64 local references.
  LocalFrame() { env->PushLocalFrame(64); }
  // Null means that no reference survives the frame. Whatever has to outlive it must be copied
  // into C++ values or held by a global reference.
  ~LocalFrame() { env->PopLocalFrame(nullptr); }
  // Initialized before the constructor's body, so the thread is attached by the time the frame is
  // pushed.
  JNIEnv* const env = Env();
};

// FindClass gives a local reference, which would end with the frame of MakeJniRuntime. The global
// one works on every thread and keeps the class loaded, so that its method IDs stay valid.
jclass GlobalClass(JNIEnv* env, const char* name) {
  jclass found = env->FindClass(name);
  Check(env);
  return static_cast<jclass>(env->NewGlobalRef(found));
}

struct BoxClass {
  // For java/lang/Integer with "I", valueOf has the signature "(I)Ljava/lang/Integer;" and the
  // getter "()I". The field type must stay declared before the IDs, whose initializers use it.
  BoxClass(JNIEnv* env, const std::string& name, const std::string& primitive, const char* getter)
      : type(GlobalClass(env, name.c_str())),
        box(env->GetStaticMethodID(type, "valueOf", ("(" + primitive + ")L" + name + ";").c_str())),
        unbox(env->GetMethodID(type, getter, ("()" + primitive).c_str())) {}

  jclass type;
  jmethodID box;
  jmethodID unbox;
};

/// Looked up once, on the thread that binds the machine: only there does FindClass see the host's class loader.
struct Classes {
  // Must stay the first member, since the initializers below use it. It belongs to the binding
  // thread; other code gets its own from Env.
  JNIEnv* env;
  jclass object = GlobalClass(env, "java/lang/Object");
  jclass string = GlobalClass(env, "java/lang/String");
  jclass floats = GlobalClass(env, "[F");
  jclass strings = GlobalClass(env, "[Ljava/lang/String;");
  jclass reflection = GlobalClass(env, "quorva/Reflection");
  BoxClass boolean{env, "java/lang/Boolean", "Z", "booleanValue"};
  BoxClass int32{env, "java/lang/Integer", "I", "intValue"};
  BoxClass int64{env, "java/lang/Long", "J", "longValue"};
  BoxClass float32{env, "java/lang/Float", "F", "floatValue"};
  BoxClass float64{env, "java/lang/Double", "D", "doubleValue"};
};
std::optional<Classes> classes;

// Declared early because JniPeer calls it, while its result may in turn be a JniPeer.
JavaValue Reflect(const char* operation, const JavaValue& target, std::string_view member,
                  std::span<const JavaValue> arguments);

class JniPeer final : public JavaPeer, public std::enable_shared_from_this<JniPeer> {
 public:
  // A local reference is valid on one thread and until its frame ends, but a peer may be kept and
  // used anywhere.
  JniPeer(JNIEnv* env, jobject local) : object(env->NewGlobalRef(local)) {}

  /// Handles in statics die at exit, when attaching to the halted machine would block for ever.
  ~JniPeer() override {
    if (JNIEnv* env = AttachedEnv()) env->DeleteGlobalRef(object);
  }

  JavaValue Call(std::string_view method, std::span<const JavaValue> arguments, JavaResult) override {
    // shared_from_this needs a peer owned by a shared_ptr, as the one made in UnboxUnchecked is.
    return Reflect("call", JavaObject(shared_from_this()), method, arguments);
  }

  const jobject object;
};

// Makes the Java counterpart of a JavaValue. Each result is null or a new local reference, which
// the caller's LocalFrame frees.
struct Boxer {
  jobject operator()(std::monostate) const { return nullptr; }
  jobject operator()(bool value) const { return Box(classes->boolean, value); }
  jobject operator()(int32_t value) const { return Box(classes->int32, value); }
  jobject operator()(int64_t value) const { return Box(classes->int64, value); }
  jobject operator()(float value) const { return Box(classes->float32, value); }
  jobject operator()(double value) const { return Box(classes->float64, value); }
  jobject operator()(const std::string& text) const { return Checked(jni::FromUtf8(env, text)); }
  // Lets Array treat a list of JavaValue and a list of strings alike, unpacking the variant for
  // each element.
  jobject operator()(const JavaValue& value) const { return std::visit(*this, value); }
  jobject operator()(const std::vector<std::string>& texts) const { return Array(classes->string, texts); }

  jobject operator()(const std::vector<float>& values) const {
    const auto array = static_cast<jfloatArray>(Checked(env->NewFloatArray(values.size())));
    env->SetFloatArrayRegion(array, 0, values.size(), values.data());
    return array;
  }

  jobject operator()(const JavaObject& object) const {
    // A new local reference, because Array deletes each element's reference after storing it and
    // must not be handed the peer's global one. A peer of another back-end, such as an in-process
    // proxy, has no Java object, and the cast throws std::bad_cast.
    return object ? env->NewLocalRef(dynamic_cast<JniPeer&>(*object.Peer()).object) : nullptr;
  }

  jobject Array(jclass elementType, const auto& values) const {
    const auto array = static_cast<jobjectArray>(Checked(env->NewObjectArray(values.size(), elementType, nullptr)));
    for (size_t index = 0; index < values.size(); ++index) {
      jobject element = (*this)(values[index]);
      env->SetObjectArrayElement(array, index, element);
      // Deleted at once, so that a long array holds one element reference at a time and not one
      // for each element.
      env->DeleteLocalRef(element);
    }
    return array;
  }

  jobject Box(const BoxClass& box, auto value) const {
    // The value goes through C varargs, where a float is promoted to double and a bool to int;
    // this form of the JNI call expects that.
    return Checked(env->CallStaticObjectMethod(box.type, box.box, value));
  }

  // Wraps calls that may raise a Java exception. Few JNI functions may be called while one is
  // pending, so it has to be dealt with before the next step.
  jobject Checked(jobject result) const {
    Check(env);
    return result;
  }

  JNIEnv* env;
};

// The return type of convert decides the element type: strings for a String array, JavaValue for
// the arguments of a proxy call. A null array counts as empty.
template <class Convert>
auto Elements(JNIEnv* env, jobjectArray array, Convert convert) {
  std::vector<std::invoke_result_t<Convert, jobject>> values;
  for (jsize index = 0, count = array ? env->GetArrayLength(array) : 0; index < count; ++index) {
    jobject element = env->GetObjectArrayElement(array, index);
    values.push_back(convert(element));
    env->DeleteLocalRef(element);
  }
  return values;
}

// Leaves a Java exception pending from the getters and array reads; Unbox checks for it
// afterwards.
JavaValue UnboxUnchecked(JNIEnv* env, jobject value) {
  const auto is = [&](jclass type) { return env->IsInstanceOf(value, type); };
  const auto text = [&](jobject string) { return jni::ToUtf8(env, static_cast<jstring>(string)); };
  // Null has to be settled before the type tests, because IsInstanceOf says true for a null
  // reference and any class.
  if (!value) return {};
  if (is(classes->string)) return text(value);
  // jboolean is an integer type. The comparison yields a real bool, the alternative that a caller
  // asking for bool needs.
  if (is(classes->boolean.type)) return env->CallBooleanMethod(value, classes->boolean.unbox) != JNI_FALSE;
  if (is(classes->int32.type)) return env->CallIntMethod(value, classes->int32.unbox);
  if (is(classes->int64.type)) return env->CallLongMethod(value, classes->int64.unbox);
  if (is(classes->float32.type)) return env->CallFloatMethod(value, classes->float32.unbox);
  if (is(classes->float64.type)) return env->CallDoubleMethod(value, classes->float64.unbox);
  if (is(classes->strings)) return Elements(env, static_cast<jobjectArray>(value), text);
  // Whatever has no alternative of its own stays a Java object behind a peer, including Short,
  // Byte, Character and int arrays.
  if (!is(classes->floats)) return JavaObject(std::make_shared<JniPeer>(env, value));

  const auto array = static_cast<jfloatArray>(value);
  std::vector<float> values(env->GetArrayLength(array));
  env->GetFloatArrayRegion(array, 0, values.size(), values.data());
  return values;
}

JavaValue Unbox(JNIEnv* env, jobject value) {
  JavaValue result = UnboxUnchecked(env, value);
  Check(env);
  return result;
}

/// Every operation of quorva.Reflection has the same signature.
JavaValue Reflect(const char* operation, const JavaValue& target, std::string_view member,
                  std::span<const JavaValue> arguments) {
  // Declared first, so that it outlives every local reference made below. By the time it pops
  // them, Unbox has copied the result or taken a global reference to it. The target is an object
  // for "call", and the name of a class or interface for the other operations.
  const LocalFrame frame;
  const Boxer box{frame.env};
  jmethodID method = frame.env->GetStaticMethodID(
      classes->reflection, operation, "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;");
  // A failed lookup leaves a null method and a pending exception, and must not reach the call
  // below.
  Check(frame.env);
  jobject result = frame.env->CallStaticObjectMethod(classes->reflection, method, box(target), box(std::string(member)),
                                                     box.Array(classes->object, arguments));
  return Unbox(frame.env, box.Checked(result));
}

void SendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring argument) {
  // No C++ exception may unwind through Java frames, hence the Boundary. The strings are converted
  // before posting, since the jstring references end when this native method returns.
  jni::Boundary(env,
                [&] { PostFromHost(jni::ToUtf8(env, object), jni::ToUtf8(env, method), jni::ToUtf8(env, argument)); });
}

// The handler is the address that JniRuntime::Implement gave to Java, and is valid until
// ReleaseProxy gets it.
void DispatchToProxy(JNIEnv* env, jobject, jlong handler, jstring method, jobjectArray arguments) {
  jni::Boundary(env, [&] {
    const auto values = Elements(env, arguments, [&](jobject value) { return Unbox(env, value); });
    (*reinterpret_cast<JavaProxyHandler*>(handler))(jni::ToUtf8(env, method), values);
  });
}

// Takes back the ownership that Implement gave up, so it must come once for each handler and after
// its last dispatch.
void ReleaseProxy(JNIEnv*, jclass, jlong handler) { delete reinterpret_cast<JavaProxyHandler*>(handler); }

// The cast to void* hides the function's type from the compiler, so signature and parameters must
// be matched by hand: "(J)V" goes with one jlong and no result. The JNIEnv and the class or object
// that come before are not part of it.
void BindNative(JNIEnv* env, const char* className, const char* name, const char* signature, auto* function) {
  const JNINativeMethod method{const_cast<char*>(name), const_cast<char*>(signature),
                               reinterpret_cast<void*>(function)};
  // If the class is missing, registration is skipped and the pending exception is left to Check.
  if (jclass type = env->FindClass(className)) env->RegisterNatives(type, &method, 1);
  Check(env);
}

class JniRuntime final : public JavaRuntime {
 public:
  JavaObject New(std::string_view className, std::span<const JavaValue> arguments) override {
    // A class that Unbox converts, such as java.lang.Integer, comes back as a plain value, and
    // FromJava throws for it.
    return detail::FromJava<JavaObject>(Reflect("construct", std::string(className), {}, arguments), className);
  }

  JavaValue CallStatic(std::string_view className, std::string_view method, std::span<const JavaValue> arguments,
                       JavaResult) override {
    return Reflect("callStatic", std::string(className), method, arguments);
  }

  JavaValue GetStatic(std::string_view className, std::string_view field, JavaResult) override {
    return Reflect("getStatic", std::string(className), field, {});
  }

  JavaObject Implement(std::string_view interfaceName, JavaProxyHandler handler) override {
    // The handler needs a fixed address on the heap, which travels to Java as a long. The
    // unique_ptr still owns it during Reflect, so a throw there frees it; only after success is it
    // left to Java.
    auto owned = std::make_unique<JavaProxyHandler>(std::move(handler));
    const JavaValue address = reinterpret_cast<int64_t>(owned.get());
    const JavaValue proxy = Reflect("implement", std::string(interfaceName), {}, {&address, 1});
    static_cast<void>(owned.release());  // Until ReleaseProxy.
    return std::get<JavaObject>(proxy);
  }
};

}  // namespace

std::shared_ptr<JavaRuntime> MakeJniRuntime(JavaVM* javaMachine) {
  // Set before the frame below, whose Env already uses it.
  machine = javaMachine;
  const LocalFrame frame;
  // Filled before the native methods are bound, as a dispatched call unboxes its arguments with
  // this table.
  classes = Classes{frame.env};
  BindNative(frame.env, "quorva/Host", "sendMessage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             &SendMessage);
  BindNative(frame.env, "quorva/NativeHandler", "dispatch", "(JLjava/lang/String;[Ljava/lang/Object;)V",
             &DispatchToProxy);
  BindNative(frame.env, "quorva/NativeHandler", "release", "(J)V", &ReleaseProxy);
  return std::make_shared<JniRuntime>();
}

}  // namespace quorva
