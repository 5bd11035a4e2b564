// Textures made in code, for content, tests and the renderer's own defaults: flat
// colours, gradients, checkers, tileable noise, a water normal map and caustics frames.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Texture> solidTexture(const Vec4& color, int size = 4);
// Top row `top`, bottom row `bottom`, smooth in between.
std::shared_ptr<Texture> gradientTexture(const Vec4& top, const Vec4& bottom, int width = 4,
                                         int height = 64);
std::shared_ptr<Texture> checkerTexture(const Vec4& a, const Vec4& b, int size = 64, int cells = 8);
// Tileable fractal value noise between colours `a` and `b`; `cells` sets the coarsest
// feature size (cells across the texture).
std::shared_ptr<Texture> noiseTexture(const Vec4& a, const Vec4& b, int size = 128, int cells = 8,
                                      std::uint32_t seed = 1);
// Tileable normal map of small ripples: RGB is the normal (x, z along the surface, up in
// blue) mapped to 0..1.
std::shared_ptr<Texture> waterNormalTexture(int size = 128, std::uint32_t seed = 7);
// A tileable caustics pattern: bright rippled lines on black. `phase` in 0..1 moves the
// pattern round a loop, so phase 0 and 1 give the same image.
std::shared_ptr<Texture> causticsTexture(int size = 128, float phase = 0.f, std::uint32_t seed = 3);
// `count` caustics frames that loop, for a projector that flips through them.
std::vector<std::shared_ptr<Texture>> causticsFrames(int count, int size = 128,
                                                     std::uint32_t seed = 3);
// A soft round dot with a transparent edge, the default particle.
std::shared_ptr<Texture> softDotTexture(int size = 32);
// A clump of spray: a few droplets of different sizes over a thin, broken foam haze, lit
// from above; what a particle draws without a texture of its own.
std::shared_ptr<Texture> sprayTexture(int size = 64, std::uint32_t seed = 5);

}  // namespace engine
