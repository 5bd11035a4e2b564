// Rebinding: a key takes the place of the action's keys of its kind and leaves every
// other action, so one press never works two actions.
#include <gtest/gtest.h>

#include "engine/input/bindings.h"

namespace {

using Keys = std::vector<std::string>;

TEST(Bindings, ABoundKeyReplacesItsKindAndLeavesOtherActions) {
  struct Case {
    const char* action;
    const char* key;
    Keys go, stop;  // afterwards
  };
  const Case cases[] = {
      {"go", "i", {"i", "gamepad a"}, {"down", "gamepad b"}},
      {"go", "gamepad y", {"gamepad y", "up", "w"}, {"down", "gamepad b"}},
      {"stop", "w", {"up", "gamepad a"}, {"w", "gamepad b"}},     // taken from "go"
      {"stop", "gamepad a", {"up", "w"}, {"gamepad a", "down"}},  // likewise
      {"go", "up", {"up", "gamepad a"}, {"down", "gamepad b"}},   // already its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " <- " + c.key);
    engine::Bindings b;
    b.define("go", {"up", "w", "gamepad a"});
    b.define("stop", {"down", "gamepad b"});
    const unsigned before = b.revision();
    EXPECT_TRUE(b.bind(c.action, c.key));
    EXPECT_GT(b.revision(), before);
    EXPECT_EQ(b.keys("go"), c.go);
    EXPECT_EQ(b.keys("stop"), c.stop);
  }
}

TEST(Bindings, UnknownActionsAndEmptyKeysAreRefused) {
  engine::Bindings b;
  b.define("go", {"up"});
  b.define("go", {"w"});  // a second definition keeps the first
  EXPECT_EQ(b.keys("go"), Keys{"up"});
  EXPECT_FALSE(b.bind("fly", "x"));
  EXPECT_FALSE(b.bind("go", ""));
  EXPECT_FALSE(b.set("fly", {"x"}));
  EXPECT_TRUE(b.keys("fly").empty());
  const unsigned before = b.revision();
  EXPECT_TRUE(b.set("go", {"up"}));  // no change, no revision
  EXPECT_EQ(b.revision(), before);
}

}  // namespace
