// The host interface's message queue, the recording host and the desktop host.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/host/desktop_host.h"
#include "engine/host/recording_host.h"

namespace engine {
namespace {

// Exercises the two hosts through the same call interface and the message queue they carry. The
// recording host logs each call with its arguments and outcome and can be told to fail a method by
// name; the desktop host turns each call into one text line handed to a callback. Messages travel
// the other way: other threads post them, and the test thread drains them in batches.
TEST(RecordingHost, RecordsEachCallWithItsArgumentsAndOutcome) {
  RecordingHost host;
  host.failMethod("chaping", "no advert loaded");
  const HostValue args[] = {std::string("coins"), 5, 2.5};

  EXPECT_TRUE(host.call("showText", args).ok);
  const HostStatus failed = host.call("chaping");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.error, "no advert loaded");

  ASSERT_EQ(host.calls().size(), 2u);
  EXPECT_EQ(host.calls()[0].method, "showText");
  EXPECT_EQ(host.calls()[0].args, std::vector<HostValue>(std::begin(args), std::end(args)));
  EXPECT_TRUE(host.calls()[0].status.ok);
  EXPECT_FALSE(host.calls()[1].status.ok);
  EXPECT_EQ(host.countCalls("chaping"), 1);

  host.clearFailures();
  EXPECT_TRUE(host.call("chaping").ok);
}

TEST(RecordingHost, TakeCallsReturnsOnlyTheNewOnes) {
  RecordingHost host;
  host.call("a");
  host.call("b");
  // Taking moves a mark past the calls already seen and does not empty the log, so calls() still
  // holds all three at the end.
  EXPECT_EQ(host.takeCalls().size(), 2u);
  host.call("c");
  const auto fresh = host.takeCalls();
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_EQ(fresh[0].method, "c");
  EXPECT_TRUE(host.takeCalls().empty());
  EXPECT_EQ(host.calls().size(), 3u);
}

TEST(HostMessages, PostedFromManyThreadsAreEachTakenOnce) {
  RecordingHost host;
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([&host, t] {
      for (int i = 0; i < kEach; ++i) {
        host.postMessage({"Garage" + std::to_string(t), "OnWatchVideo", std::to_string(i)});
      }
    });
  }
  std::vector<HostMessage> taken;
  // Drains while the senders are still posting, so takes and posts really overlap. The loop ends
  // only at 4 * 500 = 2000 messages; a lost one would keep it spinning.
  while (taken.size() < kThreads * kEach) {
    for (HostMessage& m : host.takeMessages()) taken.push_back(std::move(m));
  }
  for (auto& s : senders) s.join();
  EXPECT_TRUE(host.takeMessages().empty());

  // Each sender's messages arrive once and in the order it posted them.
  std::vector<int> next(kThreads, 0);
  for (const HostMessage& m : taken) {
    // The sender's number is the last character of the object name, which works only while
    // kThreads stays at ten or below.
    const int t = m.object.back() - '0';
    EXPECT_EQ(m.text, std::to_string(next[t]));
    ++next[t];
  }
  EXPECT_EQ(next, std::vector<int>(kThreads, kEach));
}

TEST(DesktopHost, WritesOneLinePerCallAndSucceeds) {
  std::vector<std::string> lines;
  DesktopHost host([&](std::string_view line) { lines.emplace_back(line); });
  const HostValue args[] = {std::string("hi"), 3, true, 1LL << 40, 0.5f, 0.1};

  EXPECT_TRUE(host.call("chaping").ok);
  EXPECT_TRUE(host.call("showText", args).ok);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "host: chaping",
                       "host: showText(\"hi\", 3, true, 1099511627776, 0.5, 0.1)",
                   }));
}

}  // namespace
}  // namespace engine
