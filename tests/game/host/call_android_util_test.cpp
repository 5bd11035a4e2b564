// CallAndroidUtil: the process's one instance, and forwarding to the engine's host.
#include "game/host/call_android_util.h"

#include <gtest/gtest.h>

#include "engine/host/recording_host.h"

namespace game {
namespace {

// Checks that the class hands out one shared instance and passes calls to whatever host it was
// given. The instance outlives a single test, so it is dropped before and after each one;
// otherwise a host set by one test would still be attached in the next.
class CallAndroidUtilTest : public ::testing::Test {
 protected:
  // Each test starts from a process with no instance made yet.
  void SetUp() override { CallAndroidUtil::SetInstance(nullptr); }
  void TearDown() override { CallAndroidUtil::SetInstance(nullptr); }
};

TEST_F(CallAndroidUtilTest, InstanceIsMadeOnceAndCanBeAssigned) {
  CallAndroidUtil& first = CallAndroidUtil::GetInstance();
  EXPECT_EQ(&CallAndroidUtil::GetInstance(), &first);

  auto replacement = std::make_unique<CallAndroidUtil>();
  // Taken before the move, which leaves `replacement` empty.
  CallAndroidUtil* assigned = replacement.get();
  CallAndroidUtil::SetInstance(std::move(replacement));
  EXPECT_EQ(&CallAndroidUtil::GetInstance(), assigned);
}

TEST_F(CallAndroidUtilTest, ForwardsNameAndArgumentsAndPassesFailuresBack) {
  engine::RecordingHost host;
  host.failMethod("chaping", "no advert loaded");
  CallAndroidUtil::GetInstance().setHost(&host);

  const engine::HostStatus failed = CallAndroidUtil::GetInstance().CallAndroid("chaping");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.error, "no advert loaded");

  const engine::HostValue args[] = {std::string("reward"), 5};
  EXPECT_TRUE(CallAndroidUtil::GetInstance().CallAndroid("showText", args).ok);

  // The failed call is recorded too, so both appear, in the order made.
  ASSERT_EQ(host.calls().size(), 2u);
  EXPECT_EQ(host.calls()[0].method, "chaping");
  EXPECT_TRUE(host.calls()[0].args.empty());
  EXPECT_EQ(host.calls()[1].method, "showText");
  EXPECT_EQ(host.calls()[1].args, std::vector<engine::HostValue>(std::begin(args), std::end(args)));
}

TEST_F(CallAndroidUtilTest, WithoutAHostTheCallFails) {
  // The instance is new here and setHost has not been called on it.
  const engine::HostStatus status = CallAndroidUtil::GetInstance().CallAndroid("chaping");
  EXPECT_FALSE(status.ok);
  EXPECT_EQ(status.error, "no host");
}

}  // namespace
}  // namespace game
