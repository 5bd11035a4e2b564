// The phone's host: calls methods of the host activity through JNI, and lets the activity
// post messages back to the game through its native method nativeSendMessage.
#pragma once

#include <jni.h>

#include <string>

#include "engine/host/host.h"

namespace engine {

struct JniHostSettings {
  // JNI name of the class whose static field holds the running activity.
  std::string activityClass = "org/spindrift/host/HostActivity";
  std::string activityField = "hostActivity";
  // JNI type of that field; empty means the activity class itself.
  std::string activityFieldType;
};

// call(method, args), on the calling thread:
//   1. finds the activity class with FindClass. On the phone the game's thread is started
//      from Java, so FindClass sees the app's classes; a thread attached from native code
//      would see only the system's;
//   2. reads the current activity from the static field;
//   3. calls the void instance method `method` with a signature built from the arguments
//      (see jniSignature) and waits until it returns;
//   4. deletes the activity object and then the class reference on every path.
// A failed lookup, a null activity or a Java throw comes back as an error naming what
// failed; the Java exception is cleared first and no exception is left pending.
//
// Method names are plain ASCII identifiers; any other name is refused before any lookup.
class JniHost : public Host {
 public:
  explicit JniHost(JavaVM* vm, JniHostSettings settings = {});
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  HostStatus call(std::string_view method, std::span<const HostValue> args) override;
  using Host::call;

  // Binds the activity class's
  //   static native void nativeSendMessage(String object, String step, String text);
  // so that each call posts a HostMessage here (from whatever thread Java calls it on).
  // One host receives the messages at a time: the last one registered, until it is gone;
  // messages sent while no host is registered are dropped.
  HostStatus registerNatives();

  const JniHostSettings& settings() const { return settings_; }

 private:
  JavaVM* vm_;
  JniHostSettings settings_;
};

// "()V" for no arguments; bool Z, int I, long long J, float F, double D,
// string Ljava/lang/String; in order, always returning void.
std::string jniSignature(std::span<const HostValue> args);

}  // namespace engine
