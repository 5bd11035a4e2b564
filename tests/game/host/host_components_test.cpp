// The host-facing components: the advert settings holder and the spare advert trigger.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "game/host/ad_initialize.h"
#include "game/host/call_android_util.h"
#include "game/host/gg.h"

namespace {

TEST(HostComponents, AdInitializeStartsGameTimeOnCreation) {
  engine::Engine e;
  e.time().setTimeScale(0.f);  // as a result panel leaves it
  e.scenes().add(
      "s", [](engine::Scene& s) { s.createObject("ads").addComponent<game::adInitialize>(); });
  e.loadSceneNow("s");
  EXPECT_FLOAT_EQ(e.time().timeScale(), 1.f);
}

TEST(HostComponents, GgAsksForAnInterstitialThenLogs) {
  engine::RecordingHost host;
  game::CallAndroidUtil::GetInstance().setHost(&host);
  engine::Engine e;
  e.scenes().add("s", [](engine::Scene& s) { s.createObject("gg").addComponent<game::GG>(); });
  e.loadSceneNow("s");
  EXPECT_TRUE(e.sendMessage("gg", "gg"));
  ASSERT_EQ(host.calls().size(), 1u);
  EXPECT_EQ(host.calls()[0].method, "chaping");
  EXPECT_TRUE(host.calls()[0].args.empty());
  EXPECT_EQ(e.log().lines(), std::vector<std::string>{"111"});
  // A failing host changes nothing for the game: the line is still written.
  host.failMethod("chaping", "no activity");
  e.sendMessage("gg", "gg");
  EXPECT_EQ(e.log().lines().size(), 2u);
  game::CallAndroidUtil::GetInstance().setHost(nullptr);
}

}  // namespace
