/*
 * Computes pictures pixel by pixel on the CPU. Each one is a shade function from pixel coordinates
 * to a colour, which paint() runs over the grid, converts to bytes and stores in a new Texture.
 * The gradient, the dot and the spray then switch to Clamp, so filtering does not bleed one edge
 * into the opposite one. Only causticsFrames() puts the work off, by wrapping causticsTexture() in
 * a painter for each frame.
 */
#include "engine/render/procedural_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tile_noise.h"

namespace engine {
namespace {

// Colours are clamped before the conversion, since a float outside 0..255 has no defined byte
// value; adding 0.5 rounds, so 0.5 becomes 128. With a width or height of 0 the buffer no longer
// matches the texture's 1-pixel minimum, and setPixels leaves it transparent.
template <class Shade>
std::shared_ptr<Texture> paint(int width, int height, const char* name, Shade shade) {
  auto t = std::make_shared<Texture>(width, height, name);
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec4 c = glm::clamp(shade(x, y), Vec4(0.f), Vec4(1.f));
      std::uint8_t* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
      for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(c[k] * 255.f + 0.5f);
    }
  }
  t->setPixels(std::move(px));
  return t;
}

}  // namespace

std::shared_ptr<Texture> solidTexture(const Vec4& color, int size) {
  return paint(size, size, "solid", [&](int, int) { return color; });
}

std::shared_ptr<Texture> gradientTexture(const Vec4& top, const Vec4& bottom, int width,
                                         int height) {
  auto t = paint(width, height, "gradient", [&](int, int y) {
    // Dividing by height - 1 makes the last row exactly `bottom`: with 64 rows, row 63 gives
    // 63/63. A single row divides by 1 and is `top`.
    return glm::mix(top, bottom, float(y) / float(std::max(height - 1, 1)));
  });
  t->wrap = Texture::Wrap::Clamp;
  return t;
}

std::shared_ptr<Texture> checkerTexture(const Vec4& a, const Vec4& b, int size, int cells) {
  // Both limits prevent a division by zero: `cells` may be 0, and 4 pixels over 8 cells would give
  // a cell of 0 pixels.
  const int cell = std::max(size / std::max(cells, 1), 1);
  return paint(size, size, "checker",
               [&](int x, int y) { return ((x / cell + y / cell) % 2) ? b : a; });
}

std::shared_ptr<Texture> noiseTexture(const Vec4& a, const Vec4& b, int size, int cells,
                                      std::uint32_t seed) {
  return paint(size, size, "noise", [&](int x, int y) {
    return glm::mix(a, b, tileFbm(float(x) / float(size), float(y) / float(size), cells, seed));
  });
}

std::shared_ptr<Texture> waterNormalTexture(int size, std::uint32_t seed) {
  std::vector<float> h(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      h[std::size_t(y) * size + x] =
          tileFbm(float(x) / float(size), float(y) / float(size), 4, seed);
  // Neighbours past an edge come from the opposite side, so the slopes match where tiles meet.
  auto at = [&](int x, int y) {
    return h[std::size_t(wrapCell(y, size)) * size + wrapCell(x, size)];
  };
  // Neighbouring heights differ less as the image gets finer; scaling by size keeps the ripples
  // about equally steep. Level water gives the normal (0, 0, 1), stored as 128, 128, 255.
  const float strength = float(size) * 0.12f;
  return paint(size, size, "water normals", [&](int x, int y) {
    const float dx = (at(x + 1, y) - at(x - 1, y)) * strength;
    const float dy = (at(x, y + 1) - at(x, y - 1)) * strength;
    const Vec3 n = glm::normalize(Vec3(-dx, -dy, 1.f));
    return Vec4(n * 0.5f + 0.5f, 1.f);
  });
}

std::shared_ptr<Texture> causticsTexture(int size, float phase, std::uint32_t seed) {
  constexpr int kCells = 6;
  // Feature points drift on small circles; a whole turn per phase loop keeps frames cyclic.
  Vec2 points[kCells][kCells];
  const float turn = glm::two_pi<float>() * phase;
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      const Vec2 base{latticeValue(i, j, seed), latticeValue(i, j, seed + 1)};
      const float start = latticeValue(i, j, seed + 2) * glm::two_pi<float>();
      const float dir = latticeValue(i, j, seed + 3) < 0.5f ? -1.f : 1.f;
      const Vec2 wobble{std::cos(start + dir * turn), std::sin(start + dir * turn)};
      // The base lies 0.2 to 0.8 into the cell and the wobble adds at most 0.2 either way, so a
      // point stays in its own cell. The 3x3 search below relies on points not straying.
      points[j][i] = Vec2(i, j) + glm::mix(Vec2(0.2f), Vec2(0.8f), base) + wobble * 0.2f;
    }
  }
  return paint(size, size, "caustics", [&](int x, int y) {
    const Vec2 uv = (Vec2(float(x), float(y)) + 0.5f) / float(size);
    // Bend the cells with smooth noise, as the waves above bend the light: wavy lines
    // rather than straight-edged paving. The bend moves with the phase too.
    const float a = glm::two_pi<float>() * phase;
    const Vec2 bend{tileNoise(uv.x + 0.13f * std::cos(a), uv.y, 3, seed + 7) - 0.5f,
                    tileNoise(uv.x, uv.y + 0.13f * std::sin(a), 3, seed + 8) - 0.5f};
    const Vec2 p = uv * float(kCells) + bend * 1.1f;
    const int cx = int(std::floor(p.x)), cy = int(std::floor(p.y));
    float f1 = 1e9f, f2 = 1e9f;
    for (int dj = -1; dj <= 1; ++dj) {
      for (int di = -1; di <= 1; ++di) {
        const int i = cx + di, j = cy + dj;
        // A neighbour outside the grid borrows the wrapped cell's point, moved by a whole grid:
        // column -1 uses column 5 shifted by -6. This makes the pattern tile.
        const Vec2 offset{float(i - wrapCell(i, kCells)), float(j - wrapCell(j, kCells))};
        const float d = glm::distance(p, points[wrapCell(j, kCells)][wrapCell(i, kCells)] + offset);
        if (d < f1) {
          f2 = f1;
          f1 = d;
        } else if (d < f2) {
          f2 = d;
        }
      }
    }
    // Bright where two cells meet, the line width wandering; a faint glow inside.
    const float edge = f2 - f1;
    // This is a decay rate, so a larger value draws a thinner line. On a border f1 equals f2, and
    // v is 0.95 + 0.12, cut to 1; at an edge of 0.5 and a rate of 6 it is down to about 0.08.
    const float width = glm::mix(6.f, 16.f, tileNoise(uv.x, uv.y, 4, seed + 9));
    const float v = std::exp(-edge * width) * 0.95f + std::exp(-edge * 2.5f) * 0.12f;
    return Vec4(Vec3(std::min(v, 1.f)), 1.f);
  });
}

std::vector<std::shared_ptr<Texture>> causticsFrames(int count, int size, std::uint32_t seed) {
  // Painted on first need: a run nobody watches never draws the lake bed's light.
  std::vector<std::shared_ptr<Texture>> frames;
  for (int i = 0; i < count; ++i) {
    // Four frames get phases 0, 0.25, 0.5 and 0.75; phase 1 would show frame 0 twice in a row.
    const float phase = float(i) / float(std::max(count, 1));
    frames.push_back(std::make_shared<Texture>(
        [=] {
          const auto t = causticsTexture(size, phase, seed);
          Image image;
          image.width = t->width();
          image.height = t->height();
          image.rgba = t->pixels();
          return image;
        },
        "caustics"));
  }
  return frames;
}

std::shared_ptr<Texture> softDotTexture(int size) {
  auto t = paint(size, size, "soft dot", [&](int x, int y) {
    // Pixel centres mapped to -1..1, so the dot is centred between the middle pixels of an even
    // size.
    const Vec2 d = (Vec2(x, y) + 0.5f) / float(size) * 2.f - 1.f;
    const float r = glm::length(d);
    const float a = glm::clamp(1.f - r, 0.f, 1.f);
    return Vec4(1.f, 1.f, 1.f, a * a * (3.f - 2.f * a));
  });
  t->wrap = Texture::Wrap::Clamp;
  return t;
}

std::shared_ptr<Texture> sprayTexture(int size, std::uint32_t seed) {
  // Droplets scattered round the middle, the larger ones nearer it, so the clump's
  // outline is ragged rather than round.
  struct Drop {
    Vec2 centre;
    float radius;
  };
  constexpr int kDrops = 11;
  Drop drops[kDrops];
  for (int i = 0; i < kDrops; ++i) {
    const float angle = latticeValue(std::uint32_t(i), 1u, seed) * 6.2832f;
    // The square root spreads the drops evenly over the disc's area instead of crowding the
    // middle. A drop at the full reach of 0.62 has a radius of at most 0.165, so it ends at 0.785,
    // inside the image edge at 1.
    const float reach = 0.62f * std::sqrt(latticeValue(std::uint32_t(i), 2u, seed));
    const float radius =
        (0.1f + 0.2f * latticeValue(std::uint32_t(i), 3u, seed)) * (1.f - 0.45f * reach / 0.62f);
    drops[i] = {Vec2(std::cos(angle), std::sin(angle)) * reach, radius};
  }
  auto t = paint(size, size, "spray", [&](int x, int y) {
    const Vec2 d = (Vec2(x, y) + 0.5f) / float(size) * 2.f - 1.f;
    float drop = 0.f, shine = 0.f;
    for (const Drop& k : drops) {
      const Vec2 q = (d - k.centre) / k.radius;
      const float r = glm::length(q);
      // Solid out to 0.6 of the radius, then fading to nothing at the rim. Where drops overlap the
      // strongest one wins, so their alphas do not add up.
      const float a = glm::clamp((1.f - r) * 2.5f, 0.f, 1.f);
      if (a > drop) {
        drop = a;
        // Brighter towards the top of each drop, a little darker at its foot.
        shine = glm::clamp(0.5f - q.y * 0.5f, 0.f, 1.f);
      }
    }
    const float u = float(x) / float(size), v = float(y) / float(size);
    const float foam = tileFbm(u, v, 4, seed + 7u, 3);
    const float haze = glm::clamp(1.f - glm::length(d) * 1.15f, 0.f, 1.f) *
                       glm::clamp(foam * 2.2f - 0.75f, 0.f, 1.f);
    const float alpha = std::max(drop * 0.9f, haze * 0.7f);
    const float light = drop > haze ? 0.82f + 0.18f * shine : 0.9f;
    return Vec4(light, light, std::min(1.f, light + 0.06f), alpha);
  });
  t->wrap = Texture::Wrap::Clamp;
  return t;
}

}  // namespace engine
