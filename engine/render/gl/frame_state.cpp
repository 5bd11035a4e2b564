/*
 * Hands the values that a camera's passes share from a FrameState to a program's uniforms, and the
 * cloud texture to its fixed unit. settings, textures and cache must be set before the call, while
 * camera may be null.
 */
#include "engine/render/gl/frame_state.h"

#include "engine/render/camera.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/render_settings.h"

namespace engine {

void applyFrame(ShaderProgram& p, const FrameState& f) {
  const RenderSettings& s = *f.settings;
  p.set("uViewProj", f.viewProjection);
  p.set("uCameraPos", f.eye);
  p.set("uCameraForward", f.forward);
  p.set("uTime", f.time);
  p.set("uSunDir", f.lighting.sunDirection);
  p.set("uSunColor", f.lighting.sunColor);
  p.set("uAmbientSky", f.lighting.ambientSky);
  p.set("uAmbientGround", f.lighting.ambientGround);
  p.set("uSkyTop", Vec3(s.skyTopColor));
  p.set("uSkyHorizon", Vec3(s.skyHorizonColor));
  p.set("uSkyGround", Vec3(s.groundColor));
  p.set("uSunDisc", s.sunDiscSize);
  // A null camera gets the scene's fog; a camera can only switch it off, not on.
  const bool fog = !f.camera || f.camera->fog;
  p.set("uFogMode", fog ? int(s.fog) : int(RenderSettings::Fog::Off));
  p.set("uFogColor", Vec3(s.fogColor));
  p.set("uFogParams", Vec3(s.fogDensity, s.fogStart, s.fogEnd));
  p.setTexture("uCloudTex", kUnitClouds, f.cache->texture(*f.textures->clouds));
}

}  // namespace engine
