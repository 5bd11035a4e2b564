// The path-following riders' contacts: the player's touch, two riders' exchange of speed,
// the surfaces that count for nothing, the quiet start, and the finish line's one lap
// per crossing.
#include <string>

#include "tests/game/opponents/path_rider_fixture.h"

namespace opponents_test {
namespace {

using Contacts = game::enemy_colission_detection;

class PathRiderContacts : public PathRiderFixture {
 protected:
  // A rider standing still with a stored speed its frame step leaves alone (top speed 0).
  PathRider standing(engine::Scene& s, engine::Vec3 at, float lane = 0.f) {
    PathRider r = addRider(s, at, 0.f, lane);
    r.rider->setEnabled(true);
    return r;
  }
  engine::GameObject& block(engine::Scene& s, const std::string& tag, engine::GameObject* parent,
                            bool trigger = false) {
    engine::GameObject& o = s.createObject("block " + tag, parent);
    o.setTag(tag);
    o.transform().setPosition({0.f, 0.f, 900.f});
    auto& box = o.addComponent<engine::BoxCollider>();
    box.setSize({2.f, 2.f, 2.f});
    box.setTrigger(trigger);
    return o;
  }
  void touch(engine::GameObject& o, const PathRider& r) {
    o.transform().setPosition(r.bike->transform().position());
    frames(2);
  }
  void away(engine::GameObject& o) {
    o.transform().setPosition({0.f, 0.f, 900.f});
    frames(2);
  }
};

TEST_F(PathRiderContacts, ThePlayerSlowsARiderOnlyOnceTheQuietStartIsOver) {
  struct Case {
    float after;  // seconds from the start to the touch
    float speed, to;
    bool frozen;
  };
  for (const Case& c : {Case{1.f, 40.f, 40.f, false}, Case{5.1f, 28.f, 5.f, true},
                        Case{5.1f, 40.f, 15.f, true}, Case{5.1f, 0.f, 0.f, false}}) {
    SCOPED_TRACE(std::to_string(c.after) + " s at " + std::to_string(c.speed));
    PathRider r;
    engine::GameObject* player = nullptr;
    load([&](engine::Scene& s) {
      r = standing(s, {0.f, 0.f, 0.f});
      player = &block(s, "Player", nullptr);
    });
    frames(1);  // the carrier's start sets its own speed
    r.carrier->currentSpeed = c.speed;
    run(c.after - kFrame);
    r.body->setConstraints(Contacts::kVerticalFree);  // so the freeze shows
    touch(*player, r);
    EXPECT_EQ(r.carrier->currentSpeed, c.to);
    EXPECT_EQ(r.body->constraints(), c.frozen ? Contacts::kAllFrozen : Contacts::kVerticalFree);
    EXPECT_EQ(r.contacts->isScheduled("unfreezeY"), c.frozen);
  }
}

TEST_F(PathRiderContacts, TwoRidersExchangeSpeedTwiceAndThawAQuarterSecondOn) {
  struct Case {
    float a, b;
    float aTo, bTo;
  };
  // 30 and 40: the first exchange leaves 5 and 15, the second 5 and 5. 60 and 100: 85
  // and 75, then 110 and 50. Equal speeds count as the own being slower on both sides:
  // 75 and 25 from a's handler (it runs first, made first), then b's +25 on 25 gives 5.
  for (const Case& c :
       {Case{30.f, 40.f, 5.f, 5.f}, Case{60.f, 100.f, 110.f, 50.f}, Case{50.f, 50.f, 50.f, 5.f}}) {
    SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
    PathRider a, b;
    load([&](engine::Scene& s) {
      // Side by side on the path, ten metres apart across it.
      a = standing(s, {0.f, 0.f, 0.f});
      b = standing(s, {0.f, 0.f, 1.5f}, 10.f);
    });
    frames(1);
    a.carrier->currentSpeed = c.a;
    b.carrier->currentSpeed = c.b;
    run(5.1f);
    b.rider->move_x = 0.f;  // into a's lane
    b.bike->transform().setLocalPosition({0.f, 0.f, 0.f});
    frames(2);
    EXPECT_EQ(a.carrier->currentSpeed, c.aTo);
    EXPECT_EQ(b.carrier->currentSpeed, c.bTo);
    EXPECT_EQ(a.body->constraints(), Contacts::kAllFrozen);
    EXPECT_EQ(a.contacts->tempObj.get(), b.bike);
    EXPECT_EQ(b.contacts->tempObj.get(), a.bike);
    run(0.3f);
    EXPECT_EQ(a.body->constraints(), Contacts::kVerticalFree);
    EXPECT_EQ(b.body->constraints(), Contacts::kVerticalFree);
  }
}

TEST_F(PathRiderContacts, SurfacesAndBodiesOutsideTheFieldCountForNothing) {
  // All but the last stand under the field's holder, so only their tag spares them.
  for (const char* tag : {"road", "stones ", "grass", "crate"}) {
    SCOPED_TRACE(tag);
    PathRider r;
    engine::GameObject* thing = nullptr;
    load([&](engine::Scene& s) {
      r = standing(s, {0.f, 0.f, 0.f});
      engine::GameObject& holder = s.createObject("holder");
      if (std::string(tag) != "crate") holder.setTag(game::path_rider::kOpponents);
      thing = &block(s, tag, &holder);
      thing->addComponent<engine::Rigidbody>().setUseGravity(false);
    });
    frames(1);
    r.carrier->currentSpeed = 40.f;
    run(5.1f);
    r.body->setConstraints(Contacts::kVerticalFree);
    touch(*thing, r);
    EXPECT_EQ(r.carrier->currentSpeed, 40.f);
    EXPECT_EQ(r.body->constraints(), Contacts::kVerticalFree);
    EXPECT_FALSE(r.contacts->isScheduled("unfreezeY"));
  }
}

TEST_F(PathRiderContacts, TheFinishLineCountsOneLapPerTwoSeconds) {
  PathRider r;
  engine::GameObject* line = nullptr;
  engine::GameObject* other = nullptr;
  load([&](engine::Scene& s) {
    r = standing(s, {0.f, 0.f, 0.f});
    line = &block(s, game::path_rider::kRaceOver, nullptr, true);
    other = &block(s, "checkpoint", nullptr, true);
  });
  run(0.5f);  // the line counts from the start, unlike the contacts
  r.root->transform().setLocalEulerAngles({0.f, 0.f, 30.f});
  touch(*line, r);
  EXPECT_EQ(r.laps->laps_covered, 1);
  EXPECT_NEAR(r.root->transform().localEulerAngles().z, 0.f, 1e-3f);
  away(*line);
  touch(*line, r);  // again within 2 s
  touch(*other, r);
  EXPECT_EQ(r.laps->laps_covered, 1);
  away(*line);
  run(2.f);
  touch(*line, r);
  EXPECT_EQ(r.laps->laps_covered, 2);
}

}  // namespace
}  // namespace opponents_test
