// A craft laid out the way the game builds its own: a light hull on two physics wheels
// on the centre line, front steering and back driving, low centre of mass and roll
// frozen. Shared by the craft tests and the physics benchmark.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"

namespace test {

struct CraftSettings {
  float mass = 200.f;  // the hull alone: a light craft
  engine::Vec3 centerOfMass{0.f, -0.6f, 0.f};
  bool freezeRoll = true;
  float springs = 35000.f, dampers = 4000.f;
  float radius = 0.3f, wheelMass = 1000.f, travel = 0.2f;
  float stiffness = 1.f;
  float wheelBase = 1.6f;
};

struct Craft {
  engine::GameObject* root = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::PhysicsWheel* front = nullptr;
  engine::PhysicsWheel* back = nullptr;
};

inline void tuneWheel(engine::PhysicsWheel& w, const CraftSettings& c) {
  w.setSuspensionDistance(c.travel);
  engine::SuspensionSpring spring = w.suspensionSpring();
  spring.spring = c.springs;
  spring.damper = c.dampers;
  w.setSuspensionSpring(spring);
  w.setRadius(c.radius);
  w.setMass(c.wheelMass);
  engine::FrictionCurve f = w.forwardFriction();
  f.asymptoteValue = 0.5f;
  f.extremumSlip = 0.4f;
  f.asymptoteSlip = 0.8f;
  f.stiffness = c.stiffness;
  w.setForwardFriction(f);
  engine::FrictionCurve s = w.sidewaysFriction();
  s.asymptoteValue = 0.75f;
  s.extremumSlip = 0.2f;
  s.asymptoteSlip = 0.5f;
  s.stiffness = c.stiffness;
  w.setSidewaysFriction(s);
}

inline Craft makeCraft(engine::Scene& scene, const std::string& name, const engine::Vec3& at,
                       float headingDegrees = 0.f, const CraftSettings& c = {}) {
  Craft craft;
  craft.root = &scene.createObject(name);
  craft.root->transform().setPosition(at);
  craft.root->transform().setEulerAngles({0.f, headingDegrees, 0.f});
  craft.body = &craft.root->addComponent<engine::Rigidbody>();
  craft.body->setMass(c.mass);
  craft.body->setCenterOfMass(c.centerOfMass);
  craft.body->setAngularDrag(0.05f);
  if (c.freezeRoll) craft.body->setConstraints(engine::Freeze::RotationZ);
  auto& hull = craft.root->addComponent<engine::BoxCollider>();
  hull.setSize({0.8f, 0.5f, 2.2f});
  hull.setCenter({0.f, 0.15f, 0.f});
  auto wheel = [&](const char* suffix, float z) {
    engine::GameObject& o = scene.createObject(name + suffix, craft.root);
    o.transform().setLocalPosition({0.f, -0.1f, z});
    auto& w = o.addComponent<engine::PhysicsWheel>();
    tuneWheel(w, c);
    return &w;
  };
  craft.front = wheel("FrontWheel", c.wheelBase * 0.5f);
  craft.back = wheel("BackWheel", -c.wheelBase * 0.5f);
  return craft;
}

}  // namespace test
