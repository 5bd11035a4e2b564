#include "content/prefabs/craft_assets.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "content/procedural/craft_model.h"
#include "content/procedural/effect_sounds.h"
#include "content/procedural/engine_sound.h"
#include "content/procedural/paints.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace content {

engine::ClipRef soundClip(const Sound& sound, std::string name) {
  std::vector<float> samples(sound.samples.size());
  std::transform(sound.samples.begin(), sound.samples.end(), samples.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.f; });
  return engine::AudioClip::make(std::move(name), sound.channels, sound.sampleRate,
                                 std::move(samples));
}

namespace {

// Meshes and sounds are made apart: the splash and the menu show the craft without its sounds.
struct SharedModel {
  std::shared_ptr<engine::Mesh> hull, seat, handlebar;
};

struct SharedSounds {
  engine::ClipRef idle, low, high, nitro, gear, crash, splash;
};

const SharedModel& sharedModel() {
  static const SharedModel m = [] {
    SharedModel out;
    CraftModel model = buildCraftModel();
    out.hull = std::make_shared<engine::Mesh>(std::move(model.hull), "CraftHull");
    out.seat = std::make_shared<engine::Mesh>(std::move(model.seat), "CraftSeat");
    out.handlebar = std::make_shared<engine::Mesh>(std::move(model.handlebar), "CraftHandlebar");
    return out;
  }();
  return m;
}

const SharedSounds& sharedSounds() {
  static const SharedSounds s = [] {
    SharedSounds out;
    out.idle = soundClip(engineLoop(EngineLayer::Idle), "IdleEngine");
    out.low = soundClip(engineLoop(EngineLayer::Low), "LowEngine");
    out.high = soundClip(engineLoop(EngineLayer::High), "HighEngine");
    out.nitro = soundClip(effectSound(Effect::Nitro), "Nitro");
    out.gear = soundClip(effectSound(Effect::GearChange), "GearChange");
    out.crash = soundClip(effectSound(Effect::Crash), "Crash");
    out.splash = soundClip(effectSound(Effect::Splash), "Splash");
    return out;
  }();
  return s;
}

std::shared_ptr<engine::Texture> paintTexture(int paint) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  static std::array<std::shared_ptr<engine::Texture>, kCraftPaintCount> cache;
  const int index = std::clamp(paint, 0, kCraftPaintCount - 1);
  auto& slot = cache[static_cast<std::size_t>(index)];
  if (!slot) {
    const Image image = craftPaintTexture(index);
    slot = std::make_shared<engine::Texture>(image.width, image.height, "CraftPaint");
    slot->setPixels(image.rgba);
    slot->wrap = engine::Texture::Wrap::Clamp;
    slot->filter = engine::Texture::Filter::Linear;
  }
  return slot;
}

}  // namespace

CraftModelAssets proceduralCraftModel(int paint) {
  const SharedModel& m = sharedModel();
  return {m.hull, m.seat, m.handlebar, paintTexture(paint)};
}

CraftAssets proceduralCraftAssets(int paint) {
  const CraftModelAssets model = proceduralCraftModel(paint);
  const SharedSounds& s = sharedSounds();
  CraftAssets a;
  a.hull = model.hull;
  a.seat = model.seat;
  a.handlebar = model.handlebar;
  a.paint = model.paint;
  a.idleEngine = s.idle;
  a.lowEngine = s.low;
  a.highEngine = s.high;
  a.nitro = s.nitro;
  a.switchGear = s.gear;
  a.lowCrash = s.crash;
  a.spray = s.splash;
  a.skid = s.splash;
  a.modelFrame = true;
  return a;
}

engine::ClipRef effectClip(Effect effect) {
  static std::array<engine::ClipRef, kEffectCount> made;
  auto& clip = made[static_cast<std::size_t>(effect)];
  if (!clip) clip = soundClip(effectSound(effect), std::string(effectName(effect)));
  return clip;
}

}  // namespace content
