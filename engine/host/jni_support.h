// Small JNI helpers for the JNI host: a guard that deletes a local reference on every path,
// the calling thread's JNIEnv (attaching it when needed), Java exceptions turned into text,
// and strings in and out of Java.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <utility>

namespace engine::jni {

// Owns one local reference. A thread that never returns to Java (the game's main loop)
// never gets its local references freed for it, so every one we take is deleted here.
template <class Ref>
class LocalRef {
 public:
  LocalRef(JNIEnv* env, Ref ref) : env_(env), ref_(ref) {}
  ~LocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  LocalRef(LocalRef&& other) noexcept
      : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  LocalRef& operator=(LocalRef&&) = delete;

  Ref get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_;
  Ref ref_;
};

// The JNIEnv of the calling thread. A thread unknown to the VM is attached, and detached
// again when it ends. Returns null with `error` set when that is impossible.
JNIEnv* attachedEnv(JavaVM* vm, std::string& error);

// When a Java exception is pending: clears it and returns its description
// ("java.lang.IllegalStateException: no advert"); otherwise returns "". Safe with
// exceptions whose own toString() throws.
std::string takeException(JNIEnv* env);

// A Java string from UTF-8 (null, with an exception pending, when out of memory).
jstring newJavaString(JNIEnv* env, std::string_view text);
// UTF-8 from a Java string; null reads as "".
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace engine::jni
