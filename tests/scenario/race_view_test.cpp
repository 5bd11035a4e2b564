// What the player sees of a race, headless: every rider's splash rides behind its own craft
// (in a knock-out series too), the chase camera sits level through the countdown, and the
// mini-map stands clear of every control on a desktop window and on phones' screens, the
// panels fit on them, and each camera draws its share of the scene (the map the water and
// its coarse ground).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/water_surface.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_camera_view.h"
#include "engine/ui/ui_focus_system.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/craft/bike_control.h"
#include "game/facts/tags.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/field_race.h"

namespace scenario {
namespace {

using engine::Vec3;
using game::RacePhase;

constexpr float kNear = 3.f;  // a splash this close to a craft rides with it

class RaceView : public FieldRace {
 protected:
  // The racing crafts' bodies (the player's root for the player).
  std::vector<engine::GameObject*> crafts() {
    std::vector<engine::GameObject*> out;
    for (const auto& r : positions()->allRaceBikes) {
      if (!r || !r->activeInHierarchy()) continue;
      engine::GameObject* bike =
          r->compareTag(game::tag::kPlayer) ? r.get() : &r->transform().child(0).gameObject();
      out.push_back(bike);
    }
    return out;
  }
  float nearestCraft(const engine::GameObject& o) {
    float best = 1e9f;
    for (engine::GameObject* c : crafts())
      best = std::min(best, glm::length(c->transform().position() - o.transform().position()));
    return best;
  }
  // Every shown emitter that sprays (has live particles), with where it stands.
  std::vector<engine::ParticleEmitter*> sprayingEmitters() {
    std::vector<engine::ParticleEmitter*> out;
    for (const auto& o : engine.scene()->objects())
      if (auto* e = o->getComponent<engine::ParticleEmitter>())
        if (o->activeInHierarchy() && e->particleCount() > 0) out.push_back(e);
    return out;
  }
};

TEST_F(RaceView, EveryRidersSplashRidesBehindItsOwnCraft) {
  struct Row {
    const char* what;
    std::string_view mode;
    std::vector<const char*> knockedOut;
  };
  const Row rows[] = {
      {"quick race", game::mode::kQuickRace, {}},
      // Five opponents less two out of the series: Anderson, Peter and Elliot race.
      {"knock-out", game::mode::kKnockOut, {"Jessy", "Stark"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    game::set(*store, game::keys::knockOutNo, int(row.knockedOut.size()));
    for (const char* name : row.knockedOut)
      game::set(*store, game::knockOutMarkKey(name), game::knockout_mark::kKnockOut);
    startField({.mode = row.mode, .opponents = row.knockedOut.empty() ? 3 : 5});
    ASSERT_TRUE(runUntil(RacePhase::kRunning, 20.f));
    run(5.f);
    ASSERT_EQ(crafts().size(), 4u);
    for (engine::GameObject* craft : crafts()) {
      if (craft->compareTag(game::tag::kPlayer)) continue;
      SCOPED_TRACE(craft->transform().parent()->gameObject().name());
      engine::Transform* spray = craft->transform().find("Spray");
      ASSERT_NE(spray, nullptr);
      EXPECT_TRUE(spray->gameObject().activeInHierarchy());
      EXPECT_GT(spray->gameObject().getComponent<engine::ParticleEmitter>()->particleCount(), 0);
    }
    // Nothing sprays where no craft is: not on the grid, not at the world's middle.
    for (engine::ParticleEmitter* e : sprayingEmitters())
      EXPECT_LT(nearestCraft(e->gameObject()), kNear) << e->gameObject().name();
    // The player's own: the trail and the wheel spray copies ride on the craft. The trail
    // hides in the air (a bump off a rider at the start can throw it up): on the water.
    for (int i = 0; i < 120 && !game::BikeControl::instance->grounded; ++i) run(kFrame);
    const engine::GameObject* player = race()->playerObject.get();
    int wheelSprays = 0;
    for (int i = 0; i < player->transform().childCount(); ++i) {
      const engine::GameObject& c = player->transform().child(i).gameObject();
      if (c.name() != "WheelParticle") continue;
      ++wheelSprays;
      EXPECT_TRUE(c.activeInHierarchy());
    }
    EXPECT_EQ(wheelSprays, 2);
    EXPECT_TRUE(race()->playerSplashes->activeInHierarchy());
  }
}

TEST_F(RaceView, TheChaseCameraSitsLevelThroughTheCountdown) {
  startField({.opponents = 3});
  ASSERT_TRUE(runUntil(RacePhase::kCountdown, 20.f));
  const engine::Camera* view = engine::Camera::main(*engine.scene());
  ASSERT_NE(view, nullptr);
  float worst = 0.f;
  while (phase() == RacePhase::kCountdown) {
    input.setAcceleration({0.6f, -1.f, 0.f});  // a phone held askew on the grid
    engine.frame(kFrame);
    const float roll = view->transform().eulerAngles().z;
    worst = std::max(worst, std::min(roll, 360.f - roll));
  }
  EXPECT_LT(worst, 0.01f);
  EXPECT_NEAR(view->transform().localPosition().x, 0.f, 1e-4f);
}

// Under way, keys and a gamepad drive through the buttons' own shortcuts: nothing on the
// race screen takes the focus, so a gamepad's A (which also brakes) never presses pause.
TEST_F(RaceView, NothingTakesTheFocusWhileRacing) {
  startField({.opponents = 1});
  ASSERT_TRUE(runUntil(RacePhase::kRunning, 30.f));
  engine.frame(kFrame);
  auto& focus = engine.scene()->system<engine::UiFocusSystem>();
  std::vector<std::string> names;
  for (const engine::GameObject* o : focus.focusables()) names.push_back(o->name());
  EXPECT_EQ(names, std::vector<std::string>{});
}

// The map's frame and edge against every control, text and gauge shown in the race, in
// pixels of each screen; the map camera draws exactly into the frame, the player's dot
// stands where the map camera sees the craft, and the frame goes when the camera does.
TEST_F(RaceView, TheMiniMapStandsClearOfEveryControlOnEveryScreen) {
  engine::Screen screen;
  engine.services().provide<engine::Screen>(&screen);
  for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}, {2400, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    screen = {w, h};
    startField({.opponents = 3});
    ASSERT_TRUE(runUntil(RacePhase::kRunning, 20.f));
    run(2.f);
    engine::GameObject* map = object("miniMap");
    ASSERT_NE(map, nullptr);
    auto* view = map->getComponent<engine::UiCameraView>();
    ASSERT_TRUE(view && view->camera);
    const auto* canvas = map->getComponentInParent<engine::Canvas>();
    const float edge = 3.f * canvas->scaleFactor();
    engine::ScreenRect frame = map->getComponent<engine::UiRect>()->screenRect();
    const engine::ViewportRect& vp = view->camera->viewport;
    EXPECT_NEAR(vp.x * w, frame.min.x, 0.5f);
    EXPECT_NEAR((vp.y + vp.height) * h, frame.max.y, 0.5f);
    frame.min -= edge;
    frame.max += edge;
    EXPECT_TRUE(frame.min.x >= 0.f && frame.min.y >= 0.f && frame.max.x <= w && frame.max.y <= h);

    int checked = 0;
    canvas->walk([&](const engine::GameObject& o, const engine::UiFrame& f) {
      for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->gameObject() == map) return;  // the map's own edge and dots
      bool drawn = false;
      for (const auto& c : o.components())
        if (auto* g = dynamic_cast<const engine::UiGraphic*>(c.get())) drawn = drawn || g->isLive();
      if (!drawn || o.name() == "Text") return;  // a caption lies inside its button
      ++checked;
      const engine::ScreenRect r = f.bounds();
      const bool apart = r.max.x <= frame.min.x || r.min.x >= frame.max.x ||
                         r.max.y <= frame.min.y || r.min.y >= frame.max.y;
      EXPECT_TRUE(apart) << o.name() << " " << r.min.x << "," << r.min.y << " .. " << r.max.x << ","
                         << r.max.y;
    });
    EXPECT_GT(checked, 15) << "the controls and the dashboard are on view";

    const engine::GameObject* dot = view->markers.back().element.get();
    ASSERT_TRUE(dot && dot->activeInHierarchy());
    const Vec3 seen = view->camera->worldToScreenPoint(race()->playerObject->transform().position(),
                                                       engine::Vec2(float(w), float(h)));
    const engine::Vec2 at = dot->getComponent<engine::UiRect>()->screenRect().center();
    EXPECT_NEAR(at.x, seen.x, 1.f);
    EXPECT_NEAR(at.y, seen.y, 1.f);

    // The race flow hides the map camera when the copy takes over: no empty frame stays.
    view->camera->gameObject().setActive(false);
    run(0.1f);
    EXPECT_FALSE(object("edgeTop")->activeInHierarchy());
    EXPECT_FALSE(dot->activeInHierarchy());
  }
}

// Five riders take five dots: each shown rider's over its own craft as the map camera sees
// it. Riders on the grid (a save with no difficulty leaves them there) share one spot and
// their dots lie over one another; once riding they part.
TEST_F(RaceView, EveryRiderHasItsOwnDotOnTheMiniMap) {
  engine::Screen screen;
  engine.services().provide<engine::Screen>(&screen);
  startField({.opponents = 5});
  ASSERT_TRUE(runUntil(RacePhase::kRunning, 20.f));
  run(20.f);
  auto* view = object("miniMap")->getComponent<engine::UiCameraView>();
  ASSERT_TRUE(view && view->camera);
  int shown = 0;
  std::vector<engine::Vec2> spots;
  for (const auto& m : view->markers) {
    const engine::GameObject* rider = m.target.get();
    const engine::GameObject* dot = m.element.get();
    ASSERT_TRUE(rider && dot);
    if (!rider->activeInHierarchy()) {
      EXPECT_FALSE(dot->activeInHierarchy()) << rider->name() << ": a hidden rider takes no dot";
      continue;
    }
    ASSERT_TRUE(dot->activeInHierarchy()) << rider->name();
    ++shown;
    const Vec3 seen = view->camera->worldToScreenPoint(rider->transform().position(),
                                                       engine::Vec2(1280.f, 720.f));
    const engine::Vec2 at = dot->getComponent<engine::UiRect>()->screenRect().center();
    EXPECT_NEAR(at.x, seen.x, 1.f) << rider->name();
    EXPECT_NEAR(at.y, seen.y, 1.f) << rider->name();
    spots.push_back(at);
  }
  EXPECT_EQ(shown, 6) << "five riders and the player";
  // Twenty seconds in, the field has strung out along the track.
  float widest = 0.f;
  for (const engine::Vec2& a : spots)
    for (const engine::Vec2& b : spots) widest = std::max(widest, glm::length(a - b));
  EXPECT_GT(widest, 20.f);
}

// The start list and the result and pause panels stand whole on every screen, down to a
// phone's 20:9 with its 644 units of height, buttons and all, at 100 and 150 % UI scale.
TEST_F(RaceView, EveryPanelFitsOnEveryScreen) {
  engine::Screen screen;
  engine.services().provide<engine::Screen>(&screen);
  for (const float scale : {1.f, 1.5f})
    for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}, {2400, 1080}}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(scale));
      screen = {w, h, scale};
      startField({.opponents = 11});
      for (const char* name : {"statPanel", "pausePanel", "compPanel", "failPanel"}) {
        // Shown, as the race flow shows it: a panel grows to the UI scale as it shows.
        engine::GameObject& panel = *object(name);
        const bool wasShown = panel.activeSelf();
        panel.setActive(true);
        engine.frame(kFrame);
        const engine::ScreenRect r = engine::UiRect::frameOf(panel).bounds();
        EXPECT_TRUE(r.min.x >= 0.f && r.min.y >= 0.f && r.max.x <= w && r.max.y <= h)
            << name << " " << r.min.x << "," << r.min.y << " .. " << r.max.x << "," << r.max.y;
        panel.setActive(wasShown);
      }
    }
}

TEST_F(RaceView, EachCameraDrawsItsShareOfTheScene) {
  startField({.opponents = 3});
  ASSERT_TRUE(runUntil(RacePhase::kRunning, 20.f));
  const auto cameraOn = [&](const char* name) -> const engine::Camera* {
    for (const auto& o : engine.scene()->objects())
      if (o->name() == name) return o->getComponent<engine::Camera>();
    return nullptr;
  };
  const engine::Camera* chase = engine::Camera::main(*engine.scene());
  const engine::Camera* copy = cameraOn("copyCam");
  const engine::Camera* map = cameraOn("miniMapCam");
  ASSERT_TRUE(chase && copy && map);
  int groundTiles = 0, mapGround = 0, water = 0, others = 0;
  for (const auto& o : engine.scene()->objects()) {
    const bool drawn = o->getComponent<engine::MeshRenderer>() != nullptr;
    const bool isWater = o->getComponent<engine::WaterSurface>() != nullptr;
    if (!drawn && !isWater) continue;
    SCOPED_TRACE(o->name());
    const bool coarse = o->name() == "MapGround" || o->name() == "MapWater";
    // The riding views draw everything but the map's coarse ground and flat water, over
    // the fine ground and the real water.
    EXPECT_EQ(chase->drawsLayer(o->layer()), !coarse);
    EXPECT_EQ(copy->drawsLayer(o->layer()), !coarse);
    // The map draws its coarse ground and flat water alone: no rider, prop, fine tile, nor
    // the water's shader, which showed its deep colour from up there (near black at night).
    EXPECT_EQ(map->drawsLayer(o->layer()), coarse);
    const std::string name = o->name();
    groundTiles += name == "Banks tile" || name == "LakeBed tile";
    mapGround += coarse;
    water += isWater;
    others += !coarse && !isWater;
  }
  EXPECT_GT(groundTiles, 10);
  EXPECT_EQ(mapGround, 2);
  EXPECT_EQ(water, 1);
  EXPECT_GT(others, groundTiles);
}

}  // namespace
}  // namespace scenario
