// Not a test: drives the craft with scripted controls and prints speed, heading and
// height traces, for tuning content/data/craft.json by eye.
//   craft_trace
//   [accel|gears|turn|brake|reverse|boost|launch|launch-boost|launch-nitro|limit|ramp|kicker|grass]
#include <cmath>
#include <cstdio>
#include <string>

#include "content/tracks/ramp_mesh.h"
#include "craft_fixture.h"
#include "engine/physics/colliders.h"

namespace {

// Builds the craft's test world as a plain program, lets it run for a second, then plays one
// control script chosen by name. The script sets the controls from the elapsed time, the world
// advances by a fixed step, and the craft's state is printed at intervals. Ramp and grass share
// the full-throttle script and differ in the world built, so those flags must be set before the
// build.
struct Trace : test::CraftFixture {
  // The fixture is a gtest one, whose test body is pure virtual; this empty override lets main
  // create it directly.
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
      // Printing comes before the step, so a line shows the craft as it stands at t, with the
      // controls for t already given.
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
  // A kicker as the race builds it, its foot 150 m ahead: full speed. By default the
  // tracks' biggest ("Three"'s last); `craft_trace kicker HEIGHT LENGTH` for another.
  content::RampData kicker;
  kicker.height = argc > 3 ? std::stof(argv[2]) : 2.2f;
  kicker.length = argc > 3 ? std::stof(argv[3]) : 9.f;
  kicker.width = 8.f;
  const bool detail = std::string(argv[argc - 1]) == "detail";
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
  } else if (what == "gears") {
    // The engine note's pitch through the gears, every 0.1 s.
    tr.run(12.f, 0.1f, [&](float t) {
      tr.throttle();
      if (std::fmod(t + 1e-3f, 0.1f) < 0.02f)
        std::printf("   pitch=%4.2f shiftTime=%3.1f\n", b.Pitch, b.shiftTime);
    });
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
    // Every flight (both wheels off the water and the ramp): where it starts, how long it
    // lasts, how high the craft gets and the speed and pitch it comes down with.
    float from = -1.f, top = 0.f, takeoff = 0.f;
    auto inAir = [&] {
      return !b.wheels[0].collider->isGrounded() && !b.wheels[1].collider->isGrounded();
    };
    auto signedPitch = [&] {
      const float x = tr.craft.root->transform().eulerAngles().x;
      return x > 180.f ? x - 360.f : x;
    };
    tr.run(14.f, 0.5f, [&](float t) {
      tr.throttle();
      const engine::Vec3 p = tr.position();
      if (detail && p.z > 140.f && p.z < 230.f) {
        std::printf("   z=%6.1f y=%5.2f vy=%6.2f pitch=%6.1f front=%d back=%d speed=%5.1f\n", p.z,
                    p.y, tr.craft.body->velocity().y, signedPitch(),
                    b.wheels[0].collider->isGrounded(), b.wheels[1].collider->isGrounded(),
                    b.speed);
      }
      if (inAir()) {
        if (from < 0.f) {
          from = t;
          top = p.y;
          takeoff = b.speed;
        }
        top = std::max(top, p.y);
      } else if (from >= 0.f) {
        std::printf(
            "flight at z=%.1f: %.2f s, highest %.2f m, speed %.1f -> %.1f, lands pitch %.1f\n", p.z,
            t - from, top, takeoff, b.speed, signedPitch());
        from = -1.f;
      }
    });
  } else if (what == "ramp" || what == "grass") {
    tr.run(12.f, 0.1f, [&](float) { tr.throttle(); });
  }
  return 0;
}
