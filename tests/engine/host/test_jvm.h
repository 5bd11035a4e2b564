// One Java VM for the whole test binary (a process can create only one), started with
// -Xcheck:jni and with everything the VM prints captured, so a test can assert that the
// VM had no complaint about our JNI use.
#pragma once

#include <jni.h>

#include <string>

namespace engine::host_test {

struct TestJvm {
  // Null when the VM could not be created; error() says why.
  static JavaVM* vm();
  static const std::string& error();
  // Everything the VM printed since the previous take.
  static std::string takeOutput();
};

}  // namespace engine::host_test
