/*
 * Supplies the craft's meshes, sounds and textures from procedural generators, building shared
 * parts once and handing the same pointers to each craft. Static locals hold the meshes, the
 * sounds and the flame apart, so asking for one group does not build another. Only the paint
 * texture depends on the caller's choice. Craft sounds are lazy clips, while soundClip and
 * effectClip synthesise at once.
 */
#include "content/prefabs/craft_assets.h"

#include <algorithm>
#include <array>
#include <functional>

#include "content/prefabs/look_textures.h"
#include "content/procedural/craft_model.h"
#include "content/procedural/effect_sounds.h"
#include "content/procedural/engine_sound.h"
#include "content/procedural/flame_art.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace content {

namespace {

engine::AudioClip::Pcm pcmOf(const Sound& sound) {
  engine::AudioClip::Pcm pcm{sound.channels, sound.sampleRate,
                             std::vector<float>(sound.samples.size())};
  // Scales 16-bit samples to -1 up to just under 1: -32768 gives -1, 16384 gives 0.5 and 32767
  // about 0.99997. The output is sized beforehand because transform writes in place.
  std::transform(sound.samples.begin(), sound.samples.end(), pcm.samples.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.f; });
  return pcm;
}

// Synthesised on first need: nothing asks for the samples in a headless race.
engine::ClipRef lazyClip(std::string name, std::function<Sound()> synthesise) {
  // The generator is moved into the closure, which keeps it alive until the clip asks for its
  // samples.
  return engine::AudioClip::lazy(
      std::move(name), [synthesise = std::move(synthesise)] { return pcmOf(synthesise()); });
}

}  // namespace

engine::ClipRef soundClip(const Sound& sound, std::string name) {
  engine::AudioClip::Pcm pcm = pcmOf(sound);
  // The samples are moved out of the local buffer, which is not used again.
  return engine::AudioClip::make(std::move(name), pcm.channels, pcm.sampleRate,
                                 std::move(pcm.samples));
}

namespace {

// Meshes and sounds are made apart: the splash and the menu show the craft without its sounds.
struct SharedModel {
  std::shared_ptr<engine::Mesh> hull, seat, handlebar;
};

struct SharedSounds {
  engine::ClipRef idle, low, high, nitro, gear, crash, splash;
};

// Crafts of all paints share these meshes, so changing one through its pointer would show on every
// craft.
const SharedModel& sharedModel() {
  static const SharedModel m = [] {
    SharedModel out;
    // Not const, so the mesh data can be moved out rather than copied.
    CraftModel model = buildCraftModel();
    out.hull = std::make_shared<engine::Mesh>(std::move(model.hull), "CraftHull");
    out.seat = std::make_shared<engine::Mesh>(std::move(model.seat), "CraftSeat");
    out.handlebar = std::make_shared<engine::Mesh>(std::move(model.handlebar), "CraftHandlebar");
    return out;
  }();
  return m;
}

// Cheap to call: it creates named clips holding generators, and no audio is computed here.
const SharedSounds& sharedSounds() {
  static const SharedSounds s = [] {
    SharedSounds out;
    out.idle = lazyClip("IdleEngine", [] { return engineLoop(EngineLayer::Idle); });
    out.low = lazyClip("LowEngine", [] { return engineLoop(EngineLayer::Low); });
    out.high = lazyClip("HighEngine", [] { return engineLoop(EngineLayer::High); });
    out.nitro = lazyClip("Nitro", [] { return effectSound(Effect::Nitro); });
    out.gear = lazyClip("GearChange", [] { return effectSound(Effect::GearChange); });
    out.crash = lazyClip("Crash", [] { return effectSound(Effect::Crash); });
    out.splash = lazyClip("Splash", [] { return effectSound(Effect::Splash); });
    return out;
  }();
  return s;
}

const std::shared_ptr<engine::Texture>& flameTexture() {
  static const std::shared_ptr<engine::Texture> t = [] {
    auto tex = std::make_shared<engine::Texture>(flameImage, "Flame");
    tex->wrap = engine::Texture::Wrap::Clamp;
    return tex;
  }();
  return t;
}

}  // namespace

CraftModelAssets proceduralCraftModel(int paint) {
  const SharedModel& m = sharedModel();
  return {m.hull, m.seat, m.handlebar, paintTexture(paint)};
}

// Asks each shared clip for its frames and drops the result, so the synthesis cost falls here and
// not when a sound is first needed. A clip added to SharedSounds has to be added to this list too.
void synthesiseCraftSounds() {
  const SharedSounds& s = sharedSounds();
  for (const engine::ClipRef& clip : {s.idle, s.low, s.high, s.nitro, s.gear, s.crash, s.splash})
    clip->frames();
}

// Seven clips fill eight sound slots: the splash serves as both spray and skid.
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
  a.flame = flameTexture();
  a.modelFrame = true;
  return a;
}

// Keeps one clip per effect, made on the first request and reused afterwards. The effect's value
// is the array index, so it must lie below kEffectCount. These clips are separate from the lazy
// ones in sharedSounds(), even for the same effect.
engine::ClipRef effectClip(Effect effect) {
  static std::array<engine::ClipRef, kEffectCount> made;
  auto& clip = made[static_cast<std::size_t>(effect)];
  if (!clip) clip = soundClip(effectSound(effect), std::string(effectName(effect)));
  return clip;
}

}  // namespace content
