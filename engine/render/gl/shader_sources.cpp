#include "engine/render/gl/shader_sources.h"

namespace engine::glsl {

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
uniform int uLightCount;
uniform vec4 uLightPos[8];    // xyz, range
uniform vec4 uLightColor[8];  // colour times intensity
#ifdef CAUSTICS
uniform mat4 uCausticView;
uniform mat4 uCausticProj;
uniform float uCausticScale;
uniform float uCausticIntensity;
uniform vec3 uCausticColor;
out vec3 vCausticTint;
out vec3 vCausticUv;  // pattern coordinates; world height for the cut
#endif
#ifdef GLOSSY
out vec3 vWorld;
out vec3 vNormal;
#endif
out vec2 vUv;
out vec4 vTint;  // vertex colour times the light it gets
out float vFog;

#ifdef CAUSTICS
// How much of the projector's caustic light reaches this point: inside its area and on
// faces that look up. The cut height and depth fade are applied per pixel.
float causticReach(vec4 world, vec3 n) {
  vec4 eye = uCausticView * world;
  vec4 clip = uCausticProj * eye;
  vCausticUv = vec3(eye.xy * uCausticScale, world.y);
  if (clip.w <= 0.0) return 0.0;
  vec2 ndc = clip.xy / clip.w;
  float inside = 1.0 - smoothstep(0.85, 1.0, max(abs(ndc.x), abs(ndc.y)));
  return inside * (0.3 + 0.7 * max(n.y, 0.0));
}
#endif

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  vUv = aUv;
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
  vTint = vec4(aColor.rgb * light, aColor.a);
#ifdef CAUSTICS
  vCausticTint = aColor.rgb * uCausticColor * uSunColor * (uCausticIntensity * causticReach(world, n));
#endif
#ifdef GLOSSY
  vWorld = world.xyz;
  vNormal = n;
#endif
  vFog = fogAmount(distance(uCameraPos, world.xyz));
  gl_Position = uViewProj * world;
}
)";

const char* const kMeshFragment = R"(
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uGloss;
#ifdef CAUSTICS
uniform sampler2D uCausticTex;
uniform float uHeightCut;
uniform float uUnderwaterCut;
in vec3 vCausticTint;
in vec3 vCausticUv;
#endif
#ifdef GLOSSY
in vec3 vWorld;
in vec3 vNormal;
#endif
in vec2 vUv;
in vec4 vTint;
in float vFog;
layout(location = 0) out vec4 fragColor;

void main() {
  vec4 albedo = texture(uMainTex, vUv) * uColor;
  vec3 light = vTint.rgb;
#ifdef CAUSTICS
  // Gone above the cut height (the water line), fading with depth below it. The pattern
  // drifts slowly on its own; the game flips its frames too.
  float y = vCausticUv.z;
  float depth = max(uUnderwaterCut, 0.01);
  float reach = clamp((uHeightCut - y) * 8.0, 0.0, 1.0) *
                clamp((y - (uHeightCut - depth)) / (depth * 0.4), 0.0, 1.0);
  float k = texture(uCausticTex, vCausticUv.xy + vec2(0.021, 0.013) * uTime).r;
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

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  // One triangle that covers the screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
uniform mat4 uInvViewProj;
in vec2 vNdc;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 d = normalize(far.xyz / far.w - uCameraPos);
  fragColor = vec4(skyColor(d), 1.0);
}
)";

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
out vec3 vWorld;
out vec3 vWaveNormal;
out vec4 vView;    // towards the camera; eye depth of the surface
out vec2 vFade;    // ripple strength, fog
out float vHeight;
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
  h *= fade;
  slope *= fade;
  world.y += h;
  vWorld = world.xyz;
  vWaveNormal = vec3(-slope.x, 1.0, -slope.y);
  vHeight = h;
  gl_Position = uViewProj * world;
  float dist = distance(uCameraPos, world.xyz);
  vView = vec4(uCameraPos - world.xyz, gl_Position.w);
  vFade = vec2(1.0 / (1.0 + dist * 0.015), fogAmount(dist));
}
)";

const char* const kWaterFragment = R"(
uniform sampler2D uNormalTex;  // ripple normal x, z in red and green; foam noises in blue, alpha
uniform sampler2D uDepthTex;
uniform vec2 uTargetSize;
uniform vec2 uClip;          // near, far
uniform vec3 uDeepColor;
uniform vec3 uShallowColor;
uniform vec3 uFoamColor;
uniform float uClarity;
uniform float uFoamWidth;
uniform float uFoamIntensity;
uniform float uNormalStrength;
uniform float uRippleScale;
uniform float uRippleSpeed;
uniform float uReflectivity;
uniform float uSpecular;
uniform float uAmplitude;
in vec3 vWorld;
in vec3 vWaveNormal;
in vec4 vView;
in vec2 vFade;
in float vHeight;
layout(location = 0) out vec4 fragColor;

float eyeDepth(float d) {
  float z = d * 2.0 - 1.0;
  return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}

// The sky as a mirror sees it: the gradient only (clouds and glow would be lost in the
// ripples anyway), kept cheap because half the screen is water.
vec3 mirroredSky(vec3 d) {
  return mix(uSkyHorizon, uSkyTop, sqrt(d.y));
}

void main() {
  vec2 drift = vec2(uRippleSpeed * uTime / uRippleScale);
  vec2 uv = vWorld.xz / uRippleScale;
  vec2 r1 = texture(uNormalTex, uv + drift * vec2(0.8, 0.6)).rg * 2.0 - 1.0;
  vec4 layer2 = texture(uNormalTex, uv * 0.57 + drift * vec2(-0.5, 0.9) + 0.31);
  vec2 ripple = (r1 + layer2.rg * 2.0 - 1.0) * (uNormalStrength * vFade.x);
  vec2 noise = layer2.ba;
  vec3 n = normalize(vWaveNormal + vec3(ripple.x, 0.0, ripple.y));

  vec3 v = normalize(vView.xyz);
  // Water between the surface and what lies under it, along the view and straight down.
  float behind = eyeDepth(texture(uDepthTex, gl_FragCoord.xy / uTargetSize).r);
  float thickness = max(behind - vView.w, 0.0) / max(dot(-v, uCameraForward), 0.05);
  float depth = thickness * abs(v.y);

  vec3 ambient = (uAmbientSky + uAmbientGround) * 0.5;
  float t = thickness / max(uClarity, 0.01);
  float murk = t / (t + 0.35);
  vec3 body = mix(uShallowColor, uDeepColor, murk) *
              (ambient + uSunColor * (0.35 + 0.5 * max(uSunDir.y, 0.0)));

  vec3 r = reflect(-v, n);
  r.y = abs(r.y);  // ripples that would mirror the ground mirror the sky above instead
  float edge = 1.0 - max(dot(n, v), 0.0);
  float edge2 = edge * edge;
  float fresnel = (0.02 + 0.98 * edge2 * edge2 * edge) * uReflectivity;
  vec3 color = mix(body, mirroredSky(r), fresnel);
  // Sun glint: sparkles where ripples face the sun, to the 512th power by squaring.
  float g = max(dot(r, uSunDir), 0.0);
  g *= g; g *= g; g *= g; g *= g; g *= g; g *= g; g *= g; g *= g; g *= g;
  color += uSunColor * (g * uSpecular * 1.6);

  // Foam: a broken band where the water runs shallow against banks, ramps and hulls,
  // and flecks on the highest crests.
  float width = max(uFoamWidth, 0.01);
  float shore = 1.0 - clamp(depth / width, 0.0, 1.0);
  float wave = depth / width * 1.4 - uTime * 0.35 + noise.r * 0.8;
  float bands = 0.45 + 1.1 * abs(fract(wave) - 0.5);
  float foam = clamp((shore * bands * (0.55 + noise.r * 0.9) - 0.35) * 2.5, 0.0, 1.0);
  foam += clamp((vHeight / max(uAmplitude, 0.001) + noise.g * 0.6 - 1.15) * 1.5, 0.0, 0.35);
  foam = clamp(foam * uFoamIntensity, 0.0, 1.0);
  color = mix(color, uFoamColor * (ambient + uSunColor * 0.8), foam);

  float alpha = max(max(mix(0.3, 1.0, murk), fresnel), foam);
  color = mix(color, uFogColor, vFade.y);
  alpha = mix(alpha, 1.0, vFade.y);
  fragColor = vec4(color * alpha, alpha);  // premultiplied
}
)";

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

const char* const kParticleFragment = R"(
uniform sampler2D uMainTex;
uniform sampler2D uDepthTex;
uniform vec2 uTargetSize;
uniform vec2 uClip;
uniform int uSoft;
in vec2 vUv;
in vec4 vColor;
in vec2 vDepthFog;
layout(location = 0) out vec4 fragColor;

float eyeDepth(float d) {
  float z = d * 2.0 - 1.0;
  return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}

void main() {
  vec4 c = texture(uMainTex, vUv) * vColor;
  // Soft edges where a particle meets solid ground, instead of a hard cut.
  if (uSoft == 1) {
    float behind = eyeDepth(texture(uDepthTex, gl_FragCoord.xy / uTargetSize).r);
    c.a *= clamp((behind - vDepthFog.x) * 2.0, 0.0, 1.0);
  }
  c.rgb = mix(c.rgb, uFogColor, vDepthFog.y);
  fragColor = c;
}
)";

}  // namespace engine::glsl
