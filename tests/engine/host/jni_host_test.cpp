// The JNI host against a real in-process Java VM and a stand-in host activity
// (java/org/spindrift/host/HostActivity.java, compiled at build time).
#include "engine/host/jni_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/host/jni_support.h"
#include "tests/engine/host/test_jvm.h"

namespace engine {
namespace {

using host_test::TestJvm;
using jni::LocalRef;
using ::testing::HasSubstr;
using ::testing::Not;

// Each test calls Java through the host, then reads the activity class's static fields with plain
// JNI to see what really arrived. Setup resets those statics and makes a fresh host; teardown
// demands that no exception is pending and that the VM printed nothing. A test that provokes VM
// output must therefore take it itself before it ends. Failures are expected as text in the
// returned status, with the VM ready for the next call.
constexpr const char* kActivityClass = "org/spindrift/host/HostActivity";

class JniHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves the environment pointer null and the test body does not run, but teardown
    // still does.
    if (!TestJvm::vm()) GTEST_SKIP() << "no Java VM: " << TestJvm::error();
    // The environment pointer belongs to this thread only and must not be used from another.
    ASSERT_EQ(TestJvm::vm()->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6), JNI_OK);
    runStatic("reset");
    host_ = std::make_unique<JniHost>(TestJvm::vm());
    // Discards whatever was printed up to here, so teardown judges the test alone.
    TestJvm::takeOutput();
  }

  void TearDown() override {
    // Null when setup skipped for want of a VM; there is nothing to check then.
    if (!env_) return;
    EXPECT_FALSE(env_->ExceptionCheck());
    // -Xcheck:jni prints a warning for every misuse it sees: there must be none.
    EXPECT_EQ(TestJvm::takeOutput(), "");
  }

  void runStatic(const char* method) {
    LocalRef<jclass> type(env_, env_->FindClass(kActivityClass));
    // A fatal assertion in a helper leaves only the helper, not the test that called it.
    ASSERT_TRUE(type);
    jmethodID id = env_->GetStaticMethodID(type.get(), method, "()V");
    ASSERT_TRUE(id);
    env_->CallStaticVoidMethod(type.get(), id);
    ASSERT_FALSE(env_->ExceptionCheck());
  }

  int chapingCalls() {
    LocalRef<jclass> type(env_, env_->FindClass(kActivityClass));
    return env_->GetStaticIntField(type.get(),
                                   env_->GetStaticFieldID(type.get(), "chapingCalls", "I"));
  }

  std::string received() {
    LocalRef<jclass> type(env_, env_->FindClass(kActivityClass));
    jfieldID id = env_->GetStaticFieldID(type.get(), "received", "Ljava/lang/String;");
    // Reading an object field creates a new local reference, so the string is wrapped for release
    // just like the class.
    LocalRef<jstring> text(env_, static_cast<jstring>(env_->GetStaticObjectField(type.get(), id)));
    return jni::fromJavaString(env_, text.get());
  }

  void clearActivity() {
    LocalRef<jclass> type(env_, env_->FindClass(kActivityClass));
    jfieldID id =
        env_->GetStaticFieldID(type.get(), "hostActivity", "Lorg/spindrift/host/HostActivity;");
    env_->SetStaticObjectField(type.get(), id, nullptr);
  }

  JNIEnv* env_ = nullptr;
  std::unique_ptr<JniHost> host_;
};

TEST_F(JniHostTest, CallsThePresentMethodExactlyOnce) {
  EXPECT_TRUE(host_->call("chaping").ok);
  EXPECT_EQ(chapingCalls(), 1);
}

TEST_F(JniHostTest, PassesArgumentsInOrderWithTheirJavaTypes) {
  const HostValue text[] = {std::string("reward"), 25};
  ASSERT_TRUE(host_->call("showText", text).ok);
  EXPECT_EQ(received(), "reward|25");

  // Every kind once; the string leaves the BMP (7 code points, 8 UTF-16 units).
  const HostValue all[] = {true, -7, 1LL << 40, 1.5f, 0.25, std::string("héllo 🚤")};
  ASSERT_TRUE(host_->call("allKinds", all).ok);
  // 1LL << 40 does not fit a Java int, so a shortened value would show here. 1.5 and 0.25 are
  // exact in binary and print without rounding.
  EXPECT_EQ(received(), "true|-7|1099511627776|1.5|0.25|héllo 🚤|7");
}

TEST_F(JniHostTest, FindsMethodsOfTheActivitysOwnSubclass) {
  runStatic("useDerived");
  // The host's settings still name the base class, so the lookup has to go by the activity
  // object's own class.
  EXPECT_TRUE(host_->call("onlyDerived").ok);
  EXPECT_EQ(received(), "derived");
}

// The error is matched as a part of the message, so a case need only give the piece that matters.
struct FailureCase {
  const char* label;
  JniHostSettings settings;
  const char* method;
  std::vector<HostValue> args;
  const char* error;
};

TEST_F(JniHostTest, FailuresComeBackAsErrorsWithNothingPending) {
  const JniHostSettings plain;
  JniHostSettings noClass;
  noClass.activityClass = "org/spindrift/host/Missing";
  JniHostSettings noField;
  noField.activityField = "noActivity";
  // The signature looked up follows from the arguments passed: a lone 7 asks for showText(I)V,
  // which does not exist, though showText with a string and an int does. An exception that cannot
  // be printed is reported by its class name. Names that are empty or contain a space are refused
  // with an error of their own.
  const FailureCase cases[] = {
      {"class",
       noClass,
       "chaping",
       {},
       "host class org/spindrift/host/Missing not found: java.lang.NoClassDefFoundError"},
      {"field",
       noField,
       "chaping",
       {},
       "host field org/spindrift/host/HostActivity.noActivity not found: "
       "java.lang.NoSuchFieldError"},
      {"method",
       plain,
       "noSuchMethod",
       {},
       "host method noSuchMethod()V not found: java.lang.NoSuchMethodError"},
      {"signature", plain, "showText", {7}, "host method showText(I)V not found"},
      {"throw",
       plain,
       "refuse",
       {},
       "host method refuse threw java.lang.IllegalStateException: no advert loaded"},
      {"unprintable throw",
       plain,
       "refuseBadly",
       {},
       "host method refuseBadly threw org.spindrift.host.HostActivity$Unprintable"},
      {"name", plain, "show text", {}, "not a host method name"},
      {"empty name", plain, "", {}, "not a host method name"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Settings are given at construction, so each case needs its own host; the fixture's host is
    // kept for the call after the loop.
    JniHost host(TestJvm::vm(), c.settings);
    const HostStatus status = host.call(c.method, c.args);
    EXPECT_FALSE(status.ok);
    EXPECT_THAT(status.error, HasSubstr(c.error));
    // Checked in every round, because most JNI functions must not be called with an exception
    // pending and the next case would start on bad ground.
    EXPECT_FALSE(env_->ExceptionCheck());
  }
  // Nothing was left in a state that stops the next call.
  EXPECT_EQ(chapingCalls(), 0);
  EXPECT_TRUE(host_->call("chaping").ok);
  EXPECT_EQ(chapingCalls(), 1);
}

TEST_F(JniHostTest, AbsentActivityIsAnError) {
  clearActivity();
  const HostStatus status = host_->call("chaping");
  EXPECT_FALSE(status.ok);
  EXPECT_THAT(status.error, HasSubstr("no current activity"));
  EXPECT_EQ(chapingCalls(), 0);
}

TEST_F(JniHostTest, LeavesSomeoneElsesPendingExceptionAlone) {
  LocalRef<jclass> type(env_, env_->FindClass("java/lang/IllegalStateException"));
  // Stands for an exception left pending on this thread by other native code. The host must
  // neither call Java on top of it nor clear it.
  env_->ThrowNew(type.get(), "not ours");
  const HostStatus status = host_->call("chaping");
  EXPECT_FALSE(status.ok);
  EXPECT_THAT(status.error, HasSubstr("already pending"));
  EXPECT_TRUE(env_->ExceptionCheck());
  // Cleared by the test itself, since the counter is read through JNI and teardown rejects a
  // pending exception.
  env_->ExceptionClear();
  EXPECT_EQ(chapingCalls(), 0);
}

TEST_F(JniHostTest, AttachesAThreadTheVmHasNeverSeen) {
  // Written by the other thread and read only after the join, so no lock is needed.
  HostStatus first, second;
  std::thread caller([&] {
    first = host_->call("chaping");
    // A second call on the same thread shows that the first left it in a usable state.
    second = host_->call("chaping");
  });
  caller.join();
  EXPECT_TRUE(first.ok) << first.error;
  EXPECT_TRUE(second.ok) << second.error;
  EXPECT_EQ(chapingCalls(), 2);
}

// Does not use the fixture, so it runs even where no Java VM can be started.
TEST(JniHostWithoutVm, IsAnError) {
  JniHost host(nullptr);
  const HostStatus status = host.call("chaping");
  EXPECT_FALSE(status.ok);
  EXPECT_EQ(status.error, "no Java VM");
}

// How we know no local reference is left behind: with -Xcheck:jni the VM compares, after each
// JNI function, the live local references of the current frame with the frame's capacity and
// prints "JNI local refs: N, exceeds capacity" once they exceed it. The game's thread never
// returns to Java, so nothing frees what a call leaks; here every call runs inside one frame
// that is popped only at the end, and a few hundred rounds down each path would leak far past
// its capacity. The first test shows the check does catch a leak.
constexpr int kRounds = 300;

TEST_F(JniHostTest, VmReportsALeakedLocalReference) {
  ASSERT_EQ(env_->PushLocalFrame(16), JNI_OK);
  // 300 references in a frame with room for 16, far enough over for the VM to complain.
  for (int i = 0; i < kRounds; ++i) env_->FindClass(kActivityClass);  // never deleted
  env_->PopLocalFrame(nullptr);
  // Taking the output also empties it, which lets teardown's check for silence pass.
  EXPECT_THAT(TestJvm::takeOutput(), HasSubstr("JNI local refs"));
}

TEST_F(JniHostTest, LeavesNoLocalReferenceBehindOnAnyPath) {
  JniHostSettings noClass;
  noClass.activityClass = "org/spindrift/host/Missing";
  JniHostSettings noField;
  noField.activityField = "noActivity";
  JniHost missingClass(TestJvm::vm(), noClass);
  JniHost missingField(TestJvm::vm(), noField);
  const HostValue text[] = {std::string("reward"), 25};

  ASSERT_EQ(env_->PushLocalFrame(16), JNI_OK);
  // The returned statuses are ignored here; each line takes a different way through the host, and
  // only what it leaves in the frame counts.
  for (int i = 0; i < kRounds; ++i) {
    host_->call("chaping");
    host_->call("showText", text);
    host_->call("noSuchMethod");
    host_->call("refuse");
    host_->call("refuseBadly");
    host_->call("rewardNow", std::vector<HostValue>{std::string("1")});
    missingClass.call("chaping");
    missingField.call("chaping");
    host_->registerNatives();
  }
  // Done after the first loop, because the calls there need an activity. The second loop then
  // covers the path without one.
  clearActivity();
  for (int i = 0; i < kRounds; ++i) host_->call("chaping");
  env_->PopLocalFrame(nullptr);

  // Only the fixture host's calls in the first loop arrive, one per round. The two misconfigured
  // hosts and the 300 calls without an activity add nothing.
  EXPECT_EQ(chapingCalls(), kRounds);
  EXPECT_THAT(TestJvm::takeOutput(), Not(HasSubstr("JNI local refs")));
}

TEST_F(JniHostTest, JavaSendsMessagesThroughTheNativeMethod) {
  ASSERT_TRUE(host_->registerNatives().ok);
  const HostValue now[] = {std::string("🚤 5 coins")};
  ASSERT_TRUE(host_->call("rewardNow", now).ok);
  const HostValue later[] = {std::string("later")};
  // This message comes from another Java thread, yet it must be queued by the time the call
  // returns, as the queue is read right after.
  ASSERT_TRUE(host_->call("rewardFromThread", later).ok);

  const std::vector<HostMessage> expected = {{"Garage", "OnWatchVideo", "🚤 5 coins"},
                                             {"Garage", "OnWatchVideo", "later"}};
  EXPECT_EQ(host_->takeMessages(), expected);
  // Taking the messages empties the queue, so none is delivered twice.
  EXPECT_TRUE(host_->takeMessages().empty());
}

TEST_F(JniHostTest, MessagesAfterTheHostIsGoneAreDropped) {
  ASSERT_TRUE(host_->registerNatives().ok);
  // Destroys the registered host while the Java class lives on and can still call its native
  // method.
  host_.reset();
  JniHost unregistered(TestJvm::vm());
  const HostValue text[] = {std::string("lost")};
  // The Java call itself succeeds; the message is lost without an error, and a host that never
  // registered does not receive it.
  EXPECT_TRUE(unregistered.call("rewardNow", text).ok);
  EXPECT_TRUE(unregistered.takeMessages().empty());
}

TEST_F(JniHostTest, RegisteringOnAClassWithoutTheNativeIsAnError) {
  JniHostSettings settings;
  // A class that exists but declares no such native method, so the failure comes from registering
  // and not from finding the class.
  settings.activityClass = "org/spindrift/host/HostActivity$Unprintable";
  JniHost host(TestJvm::vm(), settings);
  const HostStatus status = host.registerNatives();
  EXPECT_FALSE(status.ok);
  EXPECT_THAT(status.error, HasSubstr("cannot register nativeSendMessage"));
  EXPECT_THAT(status.error, HasSubstr("java.lang.NoSuchMethodError"));
  EXPECT_FALSE(env_->ExceptionCheck());
}

}  // namespace
}  // namespace engine
