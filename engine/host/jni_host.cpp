/*
 * Turns a method name and C++ values into a JNI call on the running activity, and carries messages
 * the other way through a native method bound to the activity class. Outgoing, call() checks the
 * name, gets the thread's JNIEnv, walks from class to static field to activity to method, converts
 * the arguments and invokes. Incoming, nativeSendMessage converts its three strings and posts them
 * to the one host in gReceiver. registerNatives sets that pointer and the destructor clears it,
 * both under gReceiverMutex.
 */
#include "engine/host/jni_host.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/host/jni_support.h"

namespace engine {

namespace {

using jni::LocalRef;

// The host that nativeSendMessage posts to. Java may call it from any thread, so reads and
// the destructor's reset share one lock.
std::mutex gReceiverMutex;
// Not owned: null until a host registers, and null again once the registered host is destroyed.
Host* gReceiver = nullptr;

void JNICALL nativeSendMessage(JNIEnv* env, jclass, jstring object, jstring step, jstring text) {
  // Converted before the lock is taken, so the mutex is not held during JNI calls.
  HostMessage message{jni::fromJavaString(env, object), jni::fromJavaString(env, step),
                      jni::fromJavaString(env, text)};
  std::lock_guard lock(gReceiverMutex);
  // Posting under the lock keeps the receiver alive until postMessage returns, because its
  // destructor has to take the same lock. The mutex is not recursive, so nothing run from here may
  // register or destroy a host.
  if (gReceiver) gReceiver->postMessage(std::move(message));
}

// Accepts "show$1" but refuses "1up" and "<init>".
bool isPlainName(std::string_view name) {
  auto identifierChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$';
  };
  return !name.empty() && !(name[0] >= '0' && name[0] <= '9') &&
         std::all_of(name.begin(), name.end(), identifierChar);
}

char typeCode(const HostValue& value) {
  // In the order of HostValue's alternatives.
  static constexpr char kCodes[] = {'Z', 'I', 'J', 'F', 'D', 'L'};
  // Breaks the build when an alternative is added without a code. Reordering the alternatives
  // would still compile, so kCodes must then be reordered by hand.
  static_assert(std::variant_size_v<HostValue> == sizeof kCodes);
  return kCodes[value.index()];
}

// The reason is empty when takeException found nothing pending; the message then ends without a
// dangling colon.
std::string withReason(std::string what, const std::string& reason) {
  return reason.empty() ? what : what + ": " + reason;
}

// The JNI argument array for `args`; the strings it points to are kept alive in `strings`.
// False, with the reason in `error`, when a string cannot be made.
bool buildArguments(JNIEnv* env, std::span<const HostValue> args, std::vector<jvalue>& values,
                    std::vector<LocalRef<jstring>>& strings, std::string& error) {
  values.resize(args.size());
  strings.reserve(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    jvalue& v = values[i];
    // A variant holds one alternative, so one of these tests matches and fills the jvalue member
    // that typeCode's letter tells JNI to read.
    if (auto* b = std::get_if<bool>(&args[i])) v.z = *b ? JNI_TRUE : JNI_FALSE;
    if (auto* n = std::get_if<int>(&args[i])) v.i = *n;
    if (auto* n = std::get_if<long long>(&args[i])) v.j = *n;
    if (auto* x = std::get_if<float>(&args[i])) v.f = *x;
    if (auto* x = std::get_if<double>(&args[i])) v.d = *x;
    if (auto* s = std::get_if<std::string>(&args[i])) {
      strings.emplace_back(env, jni::newJavaString(env, *s));
      if (!strings.back()) {
        // Arguments are numbered from 1 in the message: a failure at i = 0 reads "argument 1".
        error = withReason("argument " + std::to_string(i + 1) + " could not be made a string",
                           jni::takeException(env));
        return false;
      }
      v.l = strings.back().get();
    }
  }
  return true;
}

}  // namespace

// An int followed by a string gives "(ILjava/lang/String;)V".
std::string jniSignature(std::span<const HostValue> args) {
  std::string signature = "(";
  for (const HostValue& arg : args) {
    if (typeCode(arg) == 'L') {
      signature += "Ljava/lang/String;";
    } else {
      signature += typeCode(arg);
    }
  }
  return signature + ")V";
}

JniHost::JniHost(JavaVM* vm, JniHostSettings settings) : vm_(vm), settings_(std::move(settings)) {
  // FindClass takes the bare class name, while a field type wraps it: "app/Main" becomes
  // "Lapp/Main;".
  if (settings_.activityFieldType.empty()) {
    settings_.activityFieldType = "L" + settings_.activityClass + ";";
  }
}

JniHost::~JniHost() {
  std::lock_guard lock(gReceiverMutex);
  // A host registered later may have taken over, and destroying this one must not cut it off.
  if (gReceiver == this) gReceiver = nullptr;
}

HostStatus JniHost::call(std::string_view method, std::span<const HostValue> args) {
  // JNI wants null-terminated names, which a string_view does not promise, hence the copy.
  const std::string name(method);
  if (!isPlainName(name)) return HostStatus::failure("not a host method name: \"" + name + "\"");
  std::string error;
  JNIEnv* env = jni::attachedEnv(vm_, error);
  if (!env) return HostStatus::failure(error);
  // Someone else's exception: no JNI call is allowed until they deal with it.
  if (env->ExceptionCheck()) return HostStatus::failure("a Java exception is already pending");

  // Declared in this order so that the guards delete the activity first, then the class.
  LocalRef<jclass> type(env, env->FindClass(settings_.activityClass.c_str()));
  if (!type) {
    return HostStatus::failure(withReason("host class " + settings_.activityClass + " not found",
                                          jni::takeException(env)));
  }
  const std::string fieldName = settings_.activityClass + "." + settings_.activityField;
  jfieldID field = env->GetStaticFieldID(type.get(), settings_.activityField.c_str(),
                                         settings_.activityFieldType.c_str());
  if (!field) {
    return HostStatus::failure(
        withReason("host field " + fieldName + " not found", jni::takeException(env)));
  }
  LocalRef<jobject> activity(env, env->GetStaticObjectField(type.get(), field));
  // Reading a null field throws nothing, so there is no Java exception to take here.
  if (!activity) return HostStatus::failure("no current activity (" + fieldName + " is null)");

  // Looked up on the activity's own class, which may extend the declared one.
  LocalRef<jclass> activityType(env, env->GetObjectClass(activity.get()));
  const std::string signature = jniSignature(args);
  // Parameter types must match exactly: an int argument asks for (I)V and does not find a method
  // that takes a long, (J)V.
  jmethodID id = env->GetMethodID(activityType.get(), name.c_str(), signature.c_str());
  if (!id) {
    return HostStatus::failure(
        withReason("host method " + name + signature + " not found", jni::takeException(env)));
  }
  std::vector<jvalue> values;
  // Declared in this scope so that the references copied into `values` stay valid until the call
  // has returned.
  std::vector<LocalRef<jstring>> strings;
  if (!buildArguments(env, args, values, strings, error)) return HostStatus::failure(error);

  env->CallVoidMethodA(activity.get(), id, values.data());
  // A throw shows only as a pending exception, and until takeException clears it most JNI calls on
  // this thread are forbidden.
  if (env->ExceptionCheck()) {
    return HostStatus::failure("host method " + name + " threw " + jni::takeException(env));
  }
  return HostStatus::success();
}

HostStatus JniHost::registerNatives() {
  std::string error;
  JNIEnv* env = jni::attachedEnv(vm_, error);
  if (!env) return HostStatus::failure(error);
  if (env->ExceptionCheck()) return HostStatus::failure("a Java exception is already pending");

  LocalRef<jclass> type(env, env->FindClass(settings_.activityClass.c_str()));
  if (!type) {
    return HostStatus::failure(withReason("host class " + settings_.activityClass + " not found",
                                          jni::takeException(env)));
  }
  // Older jni.h headers take non-const names.
  JNINativeMethod natives[] = {
      {const_cast<char*>("nativeSendMessage"),
       const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&nativeSendMessage)},
  };
  if (env->RegisterNatives(type.get(), natives, 1) != JNI_OK) {
    return HostStatus::failure(
        withReason("cannot register nativeSendMessage on " + settings_.activityClass,
                   jni::takeException(env)));
  }
  // Reached only once the binding has succeeded, so a failed registration leaves the earlier
  // receiver in place.
  std::lock_guard lock(gReceiverMutex);
  gReceiver = this;
  return HostStatus::success();
}

}  // namespace engine
