#include "tests/engine/host/test_jvm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
// The VM is never destroyed, so everything it allocated is still held at exit; the leak
// checker is told to look only at allocations made outside it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\n";
}
#endif

namespace engine::host_test {

namespace {

JavaVM* gVm = nullptr;
std::string gError = "the test environment did not run";
std::mutex gOutputMutex;
std::string gOutput;

// The VM's "vfprintf" hook: all it prints (-Xcheck:jni warnings included) comes here, from
// any of its threads. Echoed to stderr so nothing is hidden from a failing run.
jint JNICALL captureOutput(FILE*, const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return length;
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.pop_back();
  std::fputs(text.c_str(), stderr);
  std::lock_guard lock(gOutputMutex);
  gOutput += text;
  return length;
}

class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string classPath = std::string("-Djava.class.path=") + SPINDRIFT_TEST_CLASS_PATH;
    std::vector<JavaVMOption> options = {
        {classPath.data(), nullptr},
        // Leaves the signals to us; the VM still works without them.
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    const jint created = JNI_CreateJavaVM(&gVm, reinterpret_cast<void**>(&env), &args);
    if (created != JNI_OK) {
      gVm = nullptr;
      gError = "JNI_CreateJavaVM returned " + std::to_string(created);
    }
  }
  // The VM is left running: DestroyJavaVM waits for every Java thread, and a VM cannot be
  // created again in this process anyway.
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace

JavaVM* TestJvm::vm() {
  return gVm;
}
const std::string& TestJvm::error() {
  return gError;
}

std::string TestJvm::takeOutput() {
  std::lock_guard lock(gOutputMutex);
  return std::exchange(gOutput, {});
}

}  // namespace engine::host_test
