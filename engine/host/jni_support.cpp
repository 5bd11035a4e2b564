#include "engine/host/jni_support.h"

#include <optional>

#include "engine/host/utf16.h"

namespace engine::jni {

namespace {

// Detaches, at thread exit, a thread that attachedEnv() attached: a thread left attached
// keeps the VM from shutting down.
struct ThreadDetacher {
  JavaVM* vm = nullptr;
  ~ThreadDetacher() {
    if (vm) vm->DetachCurrentThread();
  }
};

jint attachThread(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
  return vm->AttachCurrentThread(env, nullptr);
#else
  return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

// object.<method>() for a method returning String; nothing when it fails or throws.
std::optional<std::string> callStringMethod(JNIEnv* env, jobject object, const char* method) {
  LocalRef<jclass> type(env, env->GetObjectClass(object));
  jmethodID id = env->GetMethodID(type.get(), method, "()Ljava/lang/String;");
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return std::nullopt;
  }
  LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(object, id)));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return std::nullopt;
  }
  if (!text) return std::nullopt;
  return fromJavaString(env, text.get());
}

}  // namespace

JNIEnv* attachedEnv(JavaVM* vm, std::string& error) {
  if (!vm) {
    error = "no Java VM";
    return nullptr;
  }
  JNIEnv* env = nullptr;
  const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (got == JNI_OK) return env;
  if (got != JNI_EDETACHED) {
    error = "the Java VM does not offer JNI 1.6";
    return nullptr;
  }
  if (attachThread(vm, &env) != JNI_OK) {
    error = "cannot attach this thread to the Java VM";
    return nullptr;
  }
  thread_local ThreadDetacher detacher;
  detacher.vm = vm;
  return env;
}

std::string takeException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return {};
  LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
  env->ExceptionClear();
  // Throwable.toString() names the class and the message; a throwable that cannot even
  // describe itself is still named by its class.
  if (auto text = callStringMethod(env, thrown.get(), "toString")) return *text;
  LocalRef<jclass> type(env, env->GetObjectClass(thrown.get()));
  if (auto name = callStringMethod(env, type.get(), "getName")) return *name;
  return "a Java exception";
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
  const std::u16string units = utf8ToUtf16(text);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                        static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return utf16ToUtf8(units);
}

}  // namespace engine::jni
