// GLSL for the forward renderer, one source per stage for GL 3.3 core and GLES 3.0 alike
// (ShaderProgram adds the version line). kCommon is put in front of every stage: the
// frame's camera, sun, sky and fog, with the sky colour and fog used by several passes.
#pragma once

namespace engine::glsl {

extern const char* const kCommon;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;  // LIT, GLOSSY and CAUSTICS variants
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace engine::glsl
