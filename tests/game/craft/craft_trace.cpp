// Not a test: drives the craft with scripted controls and prints speed, heading and
// height traces, for tuning content/data/craft.json by eye.
//   craft_trace
//   [accel|turn|brake|reverse|boost|launch|launch-boost|launch-nitro|limit|ramp|kicker|grass]
#include <cstdio>
#include <string>

#include "content/tracks/ramp_mesh.h"
#include "craft_fixture.h"
#include "engine/physics/colliders.h"

namespace {

struct Trace : test::CraftFixture {
  void TestBody() override {}
  void print(float t) {
    const auto& b = bike();
    const engine::Vec3 p = position();
    std::printf(
        "t=%5.2f speed=%6.1f gear=%d rpm=%5.0f heading=%6.1f x=%7.1f y=%5.2f z=%7.1f "
        "grounded=%d wheelie=%4.1f power=%5.1f slip=%4.2f\n",
        t, b.speed, b.currentGear, b.motorRPM, heading(), p.x, p.y, p.z, b.grounded, b.Wheelie,
        b.powerShift, b.slip);
  }
  void run(float seconds, float every, const std::function<void(float)>& script) {
    float t = 0.f, next = 0.f;
    while (t <= seconds) {
      script(t);
      if (t >= next) {
        print(t);
        next += every;
      }
      steps(1);
      t += engine::Time::kFixedStep;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "accel";
  Trace tr;
  test::CraftWorld world;
  world.ramp = what == "ramp";
  world.grass = what == "grass";
  // The tracks' biggest kicker, as the race builds it, its foot 150 m ahead: full speed.
  content::RampData kicker;
  kicker.length = 10.f;
  kicker.width = 7.f;
  kicker.height = 1.8f;
  tr.beforeStart = [&](game::BikeControl& b) {
    b.activeControl = true;
    if (what != "kicker") return;
    engine::GameObject& o = b.scene().createObject("Ramp");
    o.setTag(game::tag::kRamp);
    o.transform().setPosition({0.f, 0.f, 150.f + kicker.length * 0.5f});
    for (const engine::MeshData& slice : content::buildRampColliders(kicker)) {
      auto& c = o.addComponent<engine::MeshCollider>();
      c.setMesh(std::make_shared<const engine::MeshData>(slice));
      c.setConvex(true);
    }
  };
  tr.store->setString("BikeControl", "Buttons");
  tr.build(world);
  tr.seconds(1.f);
  auto& b = tr.bike();
  if (what == "accel") {
    tr.run(20.f, 0.5f, [&](float) { tr.throttle(); });
  } else if (what == "turn") {
    tr.run(30.f, 0.5f, [&](float t) {
      tr.throttle();
      b.BikeSteer(t > 8.f ? 1.f : 0.f);
    });
  } else if (what == "brake") {
    tr.run(14.f, 0.25f, [&](float t) {
      tr.throttle(t < 8.f ? 1.f : 0.f);
      b.BikeAccelBack(t < 8.f ? 0.f : -1.f);
    });
  } else if (what == "reverse") {
    tr.run(8.f, 0.25f, [&](float) { b.BikeAccelBack(-1.f); });
  } else if (what == "boost") {
    tr.run(16.f, 0.25f, [&](float t) {
      tr.throttle();
      b.BikeShift(t > 6.f);
    });
  } else if (what == "launch" || what == "launch-boost" || what == "launch-nitro") {
    // From standstill, the boost held (or the nitro lit) from the start: compare the speed
    // after the same seconds.
    if (what == "launch-nitro") b.useNitro();
    tr.run(20.f, 1.f, [&](float) {
      tr.throttle();
      b.BikeShift(what == "launch-boost");
    });
  } else if (what == "limit") {
    tr.run(10.f, 0.02f, [&](float t) {
      tr.throttle();
      if (t > 6.f && t < 8.f) {
        auto* w = b.wheels[1].collider.get();
        std::printf("   back rpm=%6.0f motor=%7.0f brake=%5.0f rim=%5.1f ground=%5.1f\n", w->rpm(),
                    w->motorTorque(), w->brakeTorque(), w->rpm() * 0.10472f * w->radius(),
                    b.speed / 2.7f);
      }
    });
  } else if (what == "kicker") {
    // Air time (the back wheel off the water and the ramp) and the highest point.
    float airFrom = -1.f, longest = 0.f, top = 0.f, takeoff = 0.f;
    tr.run(14.f, 0.1f, [&](float t) {
      tr.throttle();
      if (!b.grounded && airFrom < 0.f) {
        airFrom = t;
        takeoff = b.speed;
      }
      if (!b.grounded) top = std::max(top, tr.position().y);
      if (b.grounded && airFrom >= 0.f) {
        longest = std::max(longest, t - airFrom);
        airFrom = -1.f;
      }
    });
    std::printf("longest air %.2f s, highest %.2f m, takeoff speed %.1f\n", longest, top, takeoff);
  } else if (what == "ramp" || what == "grass") {
    tr.run(12.f, 0.1f, [&](float) { tr.throttle(); });
  }
  return 0;
}
