/*
 * GLSL text for meshes, sky, water and particles, plus a common part that holds the camera, sun,
 * sky and fog uniforms and the functions built on them. The common part goes in front of each
 * stage, since the others use its names without declaring them, and the version line is added when
 * the program is built. For meshes, water and particles the vertex stage works out the fog amount
 * and the fragment stage blends the fog colour in, while the sky does its own haze. Outputs of a
 * vertex stage must match the inputs of its fragment stage in name and type, and the C++ passes
 * set uniforms by these same names.
 */
#include "engine/render/gl/shader_sources.h"

namespace engine::glsl {

// Linear fog from 10 to 50 gives 0.5 at distance 30, and the 0.001 floor covers a start equal to
// the end. `skyColor` needs a unit direction, because it reads y as height and the dot product
// with the sun as a cosine. Below the horizon the ground colour is fully reached at y = -0.25.
// Clouds are looked up as if on a flat layer: the 0.12 keeps the division finite at the horizon,
// where the cover fades to nothing. With fog on, the horizon takes up to 55% of the fog colour,
// gone by 0.1 above or below.
const char* const kCommon = R"(
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform float uTime;
uniform vec3 uSunDir;     // towards the sun
uniform vec3 uSunColor;   // colour times intensity
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform float uSunDisc;
uniform int uFogMode;     // 0 off, 1 linear, 2 exponential
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // density, start, end
uniform sampler2D uCloudTex;

float fogAmount(float dist) {
  if (uFogMode == 1) return clamp((dist - uFogParams.y) / max(uFogParams.z - uFogParams.y, 0.001), 0.0, 1.0);
  if (uFogMode == 2) { float d = uFogParams.x * dist; return 1.0 - exp(-d * d); }
  return 0.0;
}

vec3 applyFog(vec3 color, float dist) { return mix(color, uFogColor, fogAmount(dist)); }

// The sky seen along direction d: gradient, drifting clouds, the sun and its glow.
vec3 skyColor(vec3 d) {
  float y = d.y;
  vec3 c = y > 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(y))
                   : mix(uSkyHorizon, uSkyGround, sqrt(min(-y * 4.0, 1.0)));
  if (y > 0.0) {
    vec2 uv = d.xz / (y + 0.12) * 0.18 + vec2(uTime * 0.003, uTime * 0.001);
    float n = texture(uCloudTex, uv).r;
    float cover = smoothstep(0.48, 0.78, n) * smoothstep(0.0, 0.2, y);
    vec3 cloud = mix(uSkyHorizon, vec3(1.0), 0.55 + 0.45 * n) * (0.75 + 0.25 * max(uSunDir.y, 0.0));
    c = mix(c, cloud, cover * 0.85);
  }
  // Glow (s^8) and disc (s^1024), by squaring: cheaper than pow on a software renderer.
  float s = max(dot(d, uSunDir), 0.0);
  float s8 = s * s;
  s8 *= s8;
  s8 *= s8;
  float disc = s8 * s8;
  disc *= disc;
  disc *= disc;
  disc *= disc;
  disc *= disc;
  disc *= disc;
  disc *= disc;
  disc *= disc;
  c += uSunColor * (disc * 6.0 * uSunDisc + s8 * 0.22);
  if (uFogMode != 0) c = mix(c, uFogColor, (1.0 - smoothstep(0.0, 0.1, abs(y))) * 0.55);
  return c;
}
)";

// Lighting is worked out per vertex (ambient, sun, point lights, fog, the caustics'
// reach), which keeps both the per-triangle set-up and the per-pixel work small on a
// software renderer. GLOSSY materials add a per-pixel sun highlight.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;  // the material's colour, folded into the tints here, not per pixel
uniform int uLightCount;
uniform vec4 uLightPos[8];    // xyz, range
uniform vec4 uLightColor[8];  // colour times intensity
#ifdef CAUSTICS
uniform mat4 uCausticView;
uniform mat4 uCausticProj;
uniform float uCausticScale;
uniform float uCausticIntensity;
uniform vec3 uCausticColor;
uniform float uHeightCut;
out vec3 vCausticTint;
out vec3 vCausticUv;  // pattern coordinates, drifting; depth below the cut times 8
#endif
#ifdef GLOSSY
out vec3 vWorld;
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
out vec4 vTint;  // vertex colour times the light it gets
out float vFog;

#ifdef CAUSTICS
// How much of the projector's caustic light reaches this point: inside its area and on
// faces that look up. The cut height and depth fade are applied per pixel.
float causticReach(vec4 world, vec3 n) {
  vec4 eye = uCausticView * world;
  vec4 clip = uCausticProj * eye;
  // The pattern drifts slowly on its own; the game flips its frames too.
  vCausticUv = vec3(eye.xy * uCausticScale + vec2(0.021, 0.013) * uTime, (uHeightCut - world.y) * 8.0);
  if (clip.w <= 0.0) return 0.0;
  vec2 ndc = clip.xy / clip.w;
  float inside = 1.0 - smoothstep(0.85, 1.0, max(abs(ndc.x), abs(ndc.y)));
  return inside * (0.3 + 0.7 * max(n.y, 0.0));
}
#endif

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
#ifdef TEXTURED
  vUv = aUv;
#endif
  vec3 light = vec3(1.0);
#ifdef LIT
  light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uSunColor * max(dot(n, uSunDir), 0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 d = uLightPos[i].xyz - world.xyz;
    float dist = length(d);
    float fall = clamp(1.0 - dist / uLightPos[i].w, 0.0, 1.0);
    light += uLightColor[i].rgb * (fall * fall * (0.4 + 0.6 * max(dot(n, d / max(dist, 0.001)), 0.0)));
  }
#endif
  vec4 tint = aColor * uColor;
  vTint = vec4(tint.rgb * light, tint.a);
#ifdef CAUSTICS
  vCausticTint = tint.rgb * uCausticColor * uSunColor * (uCausticIntensity * causticReach(world, n));
#endif
#ifdef GLOSSY
  vWorld = world.xyz;
  vNormal = n;
#endif
  vFog = fogAmount(distance(uCameraPos, world.xyz));
  gl_Position = uViewProj * world;
}
)";

// Puts the interpolated light on the surface colour; for unlit variants that light is 1 times the
// tint. Inputs sit under the same #ifdefs as the vertex outputs, so both stages must be built with
// the same defines or linking fails. The glossy part normalizes again because interpolation
// shortens normals, and flips them on back faces so double-sided materials shine on both sides.
// Its exponent runs from 8 to 160, so a gloss of 0.25 gives 46, and `ndl` removes the highlight
// where the surface faces away from the sun. Emission is added after lighting but still fades into
// the fog.
const char* const kMeshFragment = R"(
uniform sampler2D uMainTex;
uniform vec3 uEmission;
uniform float uGloss;
#ifdef CAUSTICS
uniform sampler2D uCausticTex;
uniform float uReachSlope;  // 1 / (3.2 * the depth over which caustics fade out)
in vec3 vCausticTint;
in vec3 vCausticUv;
#endif
#ifdef GLOSSY
in vec3 vWorld;
in vec3 vNormal;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
in vec4 vTint;
in float vFog;
layout(location = 0) out vec4 fragColor;

void main() {
#ifdef TEXTURED
  vec4 albedo = texture(uMainTex, vUv);
#else
  const vec4 albedo = vec4(1.0);  // plain vertex colours
#endif
  vec3 light = vTint.rgb;
#ifdef CAUSTICS
  // Gone above the cut height (the water line), fading out over the last 40% of the
  // depth below it; both ramps are linear in the interpolated depth below the cut.
  float below = vCausticUv.z;
  float reach = clamp(below, 0.0, 1.0) * clamp(2.5 - below * uReachSlope, 0.0, 1.0);
  float k = texture(uCausticTex, vCausticUv.xy).r;
  light += vCausticTint * (k * k * 1.5 * reach);
#endif
  vec3 color = albedo.rgb * light;
#ifdef GLOSSY
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 v = normalize(uCameraPos - vWorld);
  vec3 h = normalize(uSunDir + v);
  float ndl = max(dot(n, uSunDir), 0.0);
  color += uSunColor * (pow(max(dot(n, h), 0.0), mix(8.0, 160.0, uGloss)) * uGloss * ndl);
#endif
  color = mix(color + uEmission, uFogColor, vFog);
  fragColor = vec4(color, albedo.a * vTint.a);
}
)";

// Needs no vertex data: the ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a
// triangle that holds the whole screen square. Setting z equal to w puts it at depth 1, so with
// depth cleared to 1 the test must accept equal values or no sky appears. `uInvViewProj` has to be
// the inverse of the matrix the scene is drawn with, and subtracting the camera position turns the
// far-plane point into a direction.
const char* const kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vDirection;
void main() {
  // One triangle that covers the screen, at the far plane. The far plane's w is the same
  // everywhere, so the view direction is linear across the screen and can be interpolated.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
  vDirection = far.xyz / far.w - uCameraPos;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The interpolated direction is not of unit length, which `skyColor` requires, so it is normalized
// per pixel.
const char* const kSkyFragment = R"(
in vec3 vDirection;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = vec4(skyColor(normalize(vDirection)), 1.0);
}
)";

// Ring radii grow exponentially from 0 at x = 0 to the outer radius at x = 1: a first spacing of 1
// and an outer radius of 255 put x = 0.5 at 15. The spacing must not be zero, as it divides.
// Vertices beyond the water's edge are clamped onto it. Waves are computed from world positions,
// so they stay put while the grid follows the camera. Height and slope must change together, since
// the slope is the height's derivative and gives the normal; a wake ridge is at full height on its
// radius and at zero one `uWakeWidth` to either side.
const char* const kWaterVertex = R"(
// The grid is rings round the point under the camera, closer together near it, so the
// waves are finely cut where they are seen big, and only the arc the camera looks along.
// x is the ring (0..1), z the place along the arc (0..1).
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform vec2 uGridCentre;  // water-local x, z under the camera
uniform vec2 uGridRadii;   // first ring spacing, outermost radius
uniform vec2 uGridArc;     // first angle and span, radians
uniform vec2 uHalfSize;
uniform vec2 uWaveFade;    // distance at which the waves start and end fading out
uniform vec4 uWaves[4];      // direction x, z; wave number; amplitude
uniform vec4 uWaveMotion[4]; // angular speed; phase
uniform vec4 uWakeRings[48]; // centre x, z; radius; height: the riders' wakes nearest the eye
uniform int uWakeCount;
uniform float uWakeWidth;    // half the width of a ring's ridge
uniform float uRippleScale;
uniform float uRippleSpeed;
uniform float uNormalStrength;
out vec4 vRippleUv;  // the two ripple layers' texture coordinates
out vec3 vWave;      // slope x, height, slope z of the waves
out vec3 vView;      // towards the camera
out vec3 vFade;      // ripple strength (times two: the texture's 0..1 is -1..1), fog, wake
void main() {
  float r = uGridRadii.x * (pow(1.0 + uGridRadii.y / uGridRadii.x, aPosition.x) - 1.0);
  float angle = uGridArc.x + uGridArc.y * aPosition.z;
  vec2 local = clamp(uGridCentre + r * vec2(cos(angle), sin(angle)), -uHalfSize, uHalfSize);
  vec4 world = uModel * vec4(local.x, 0.0, local.y, 1.0);
  float fade = 1.0 - smoothstep(uWaveFade.x, uWaveFade.y, distance(world.xz, uCameraPos.xz));
  float h = 0.0;
  vec2 slope = vec2(0.0);
  for (int i = 0; i < 4; ++i) {
    float arg = uWaves[i].z * dot(uWaves[i].xy, world.xz) - uWaveMotion[i].x * uTime + uWaveMotion[i].y;
    h += uWaves[i].w * sin(arg);
    slope += uWaves[i].xy * (uWaves[i].w * uWaves[i].z * cos(arg));
  }
  // Each ring a raised cosine ridge at its radius (WaterWaves' wakeRidge).
  float wake = 0.0;
  for (int i = 0; i < uWakeCount; ++i) {
    vec2 off = world.xz - uWakeRings[i].xy;
    float d = length(off);
    float u = clamp((d - uWakeRings[i].z) / uWakeWidth, -1.0, 1.0);
    wake += uWakeRings[i].w * (0.5 + 0.5 * cos(3.14159265 * u));
    slope -= off * (uWakeRings[i].w * 1.5707963 * sin(3.14159265 * u) / (uWakeWidth * max(d, 1e-4)));
  }
  h += wake;
  h *= fade;
  slope *= fade;
  world.y += h;
  // The ripple layers drift with time; their coordinates are linear across a triangle,
  // so they are worked out here rather than per pixel.
  vec2 uv = world.xz / uRippleScale;
  vec2 drift = vec2(uRippleSpeed * uTime / uRippleScale);
  vRippleUv = vec4(uv + drift * vec2(0.8, 0.6), uv * 0.57 + drift * vec2(-0.5, 0.9) + 0.31);
  vWave = vec3(-slope.x, h, -slope.y);
  gl_Position = uViewProj * world;
  float dist = distance(uCameraPos, world.xyz);
  vView = uCameraPos - world.xyz;
  vFade = vec3(2.0 * uNormalStrength / (1.0 + dist * 0.015), fogAmount(dist), wake * fade);
}
)";

// `behind` is the bed's eye depth over the surface's, minus one. With the surface at 10 and the
// bed at 15 it is 0.5; a view vector 12 long and 4 high then gives a thickness of 6 and a depth of
// 2. It is held at zero where the depth copy lies in front. The folded ray's angle to the sun is
// corrected by (abs(ry) - ry) * uSunDir.y, the change in its height. Lace peaks at 1 and the
// threshold without a wake is 1.05, so calm water gets no wake foam. Premultiplied output needs a
// source blend factor of one.
const char* const kWaterFragment = R"(
// Half the screen is water, so everything that is the same for every pixel (lit colours,
// depth conversion, the reciprocals) comes in worked out, and the reflected ray is never
// built as a vector: only its height and its angle to the sun are needed.
uniform sampler2D uNormalTex;  // ripple normal x, z in red and green; foam noises in blue, alpha
uniform sampler2D uDepthTex;
uniform ivec2 uDepthLast;      // the depth copy's last texel
uniform vec3 uDepthToEye;      // eye depth = x / (y - depth * z)
uniform vec3 uDeepLit;         // deep and shallow colour, foam, in the sun and ambient light
uniform vec3 uShallowLit;
uniform vec3 uFoamLit;
uniform vec3 uGlint;           // sun glint colour times strength
uniform float uMurkDepth;      // thickness at which the water is half murky
uniform float uFoamScale;      // 1 / foam width
uniform float uFoamIntensity;
uniform float uReflectivity;
uniform float uCrestScale;     // 1 / the height at which crests foam
uniform float uWakeFoam;       // 1 / the height of a fresh wake
in vec4 vRippleUv;
in vec3 vWave;
in vec3 vView;
in vec3 vFade;
layout(location = 0) out vec4 fragColor;

void main() {
  vec2 r1 = texture(uNormalTex, vRippleUv.xy).rg;
  vec4 layer2 = texture(uNormalTex, vRippleUv.zw);
  vec2 ripple = (r1 + layer2.rg - 1.0) * vFade.x;
  vec2 noise = layer2.ba;
  vec3 n = normalize(vec3(vWave.x + ripple.x, 1.0, vWave.z + ripple.y));
  float viewLen2 = dot(vView, vView);
  float invLen = inversesqrt(viewLen2);
  vec3 v = vView * invLen;

  // Water between the surface and what lies under it, along the view (thickness) and
  // straight down (depth): both scale with how far the bed lies behind the surface.
  // The depth copy is half size: one texel per two pixels, read without filtering.
  float d = texelFetch(uDepthTex, min(ivec2(gl_FragCoord.xy * 0.5), uDepthLast), 0).r;
  // gl_FragCoord.w is one over the surface's own eye depth.
  float behind = max(uDepthToEye.x * gl_FragCoord.w / (uDepthToEye.y - d * uDepthToEye.z) - 1.0, 0.0);
  float thickness = behind * viewLen2 * invLen;
  float depth = behind * abs(vView.y);

  float murk = thickness / (thickness + uMurkDepth);
  vec3 body = mix(uShallowLit, uDeepLit, murk);

  // The mirrored ray r = 2 (n.v) n - v, folded up where ripples would mirror the ground:
  // the sky gradient by its height, the sun's sparkle (to the 512th power) by its angle.
  float ndv = dot(n, v);
  float ry = 2.0 * ndv * n.y - v.y;
  float sky = sqrt(abs(ry));
  float g = max(2.0 * ndv * dot(n, uSunDir) - dot(v, uSunDir) + (abs(ry) - ry) * uSunDir.y, 0.0);
  float edge = 1.0 - max(ndv, 0.0);
  float edge2 = edge * edge;
  float fresnel = (0.02 + 0.98 * edge2 * edge2 * edge) * uReflectivity;
  vec3 color = mix(body, mix(uSkyHorizon, uSkyTop, sky), fresnel);
  g *= g; g *= g; g *= g; g *= g; g *= g; g *= g; g *= g; g *= g; g *= g;
  color += uGlint * g;

  // Foam: a broken band where the water runs shallow against banks, ramps and hulls,
  // and flecks on the highest crests.
  float across = depth * uFoamScale;
  float shore = 1.0 - min(across, 1.0);
  float bands = 0.45 + 1.1 * abs(fract(across * 1.4 - uTime * 0.35 + noise.r * 0.8) - 0.5);
  float foam = clamp(shore * bands * (1.375 + noise.r * 2.25) - 0.875, 0.0, 1.0);
  foam += clamp((vWave.y * uCrestScale + noise.g * 0.6 - 1.15) * 1.5, 0.0, 0.35);
  // Wake foam is lace: veins where the two foam noises meet, fetched finer than the
  // ripples. A fresh wake shows broad veins; as its rings spread and fall they thin to
  // threads and are gone, and rings crossing never add up to a white sheet.
  vec2 laceNoise = texture(uNormalTex, vRippleUv.xy * 2.3 + noise * 0.25).ba;
  float lace = 1.0 - abs(laceNoise.x - laceNoise.y) * 4.0;
  float threshold = 1.05 - 0.7 * min(vFade.z * uWakeFoam, 1.0);
  foam += 0.8 * smoothstep(threshold, threshold + 0.15, lace);
  foam = clamp(foam * uFoamIntensity, 0.0, 1.0);
  color = mix(color, uFoamLit, foam);

  float alpha = max(max(0.3 + 0.7 * murk, fresnel), foam);
  color = mix(color, uFogColor, vFade.y);
  alpha = mix(alpha, 1.0, vFade.y);
  fragColor = vec4(color * alpha, alpha);  // premultiplied
}
)";

// Positions arrive in world space, already turned towards the eye by ParticlePass, so there is no
// model matrix. With a perspective projection the clip-space w is the eye depth, which the
// fragment stage compares with the scene behind. Fog is worked out at the corners only, which is
// enough for small quads.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
out vec2 vDepthFog;  // eye depth, fog
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
  vDepthFog = vec2(gl_Position.w, fogAmount(distance(uCameraPos, aPosition)));
}
)";

// Alpha rises with the gap between the particle and the solid surface behind it: 0.25 units gives
// half strength and 0.5 or more gives full strength. The depth copy has half the resolution, so
// pixel coordinates are halved, and the clamp to `uDepthLast` guards odd sizes: in a
// 101-pixel-wide view pixel 100 maps to texel 50, while a copy 50 wide ends at 49. With `uSoft` at
// 0 the depth texture is never read. Colour is not multiplied by alpha here, because the blend
// factors in ParticlePass do that.
const char* const kParticleFragment = R"(
uniform sampler2D uMainTex;
uniform sampler2D uDepthTex;
uniform ivec2 uDepthLast;
uniform vec3 uDepthToEye;  // eye depth = x / (y - depth * z)
uniform int uSoft;
in vec2 vUv;
in vec4 vColor;
in vec2 vDepthFog;
layout(location = 0) out vec4 fragColor;

void main() {
  vec4 c = texture(uMainTex, vUv) * vColor;
  // Soft edges where a particle meets solid ground, instead of a hard cut.
  if (uSoft == 1) {
    float d = texelFetch(uDepthTex, min(ivec2(gl_FragCoord.xy * 0.5), uDepthLast), 0).r;
    float behind = uDepthToEye.x / (uDepthToEye.y - d * uDepthToEye.z);
    c.a *= clamp((behind - vDepthFog.x) * 2.0, 0.0, 1.0);
  }
  c.rgb = mix(c.rgb, uFogColor, vDepthFog.y);
  fragColor = c;
}
)";

}  // namespace engine::glsl
