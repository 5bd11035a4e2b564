/*
 * Draws meshes into an image in two passes. The first takes each part's vertices into view space
 * and gathers bounds over all parts; the second scales them to pixels and fills triangles against
 * one depth buffer. The passes can't be merged, since the scale and centre depend on the last
 * vertex of the last part. The shared depth buffer lets parts hide one another whatever their
 * order.
 */
#include "content/procedural/preview/raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace content {

using engine::Vec3;
using engine::Vec4;

namespace {

Vec4 sample(const Image& img, engine::Vec2 uv) {
  // Nearest pixel, no filtering. The clamp matters even for valid input: uv.x = 1 gives `width`,
  // one past the last column.
  const int x = std::clamp(int(uv.x * img.width), 0, img.width - 1);
  const int y = std::clamp(int((1.f - uv.y) * img.height), 0, img.height - 1);
  return toVec4(img.pixel(x, y));
}

struct Projected {
  Vec3 p;  // screen x, y and depth
  Vec3 n;
  engine::Vec2 uv;
  Vec4 c;
};

}  // namespace

Image renderPreview(const std::vector<PreviewPart>& parts, float yaw, float pitch, int width,
                    int height, Rgba background) {
  // View: turn the world so the camera looks down -z' from the front, then tilt.
  const engine::Mat4 view = glm::rotate(engine::Mat4(1.f), glm::radians(-pitch), Vec3(1, 0, 0)) *
                            glm::rotate(engine::Mat4(1.f), glm::radians(yaw), Vec3(0, 1, 0));
  std::vector<std::vector<Projected>> verts(parts.size());
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const auto& m = *parts[k].mesh;
    const engine::Mat4 mv = view * parts[k].transform;
    // The inverse transpose keeps normals perpendicular to their surfaces when a part is scaled
    // unevenly.
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(mv)));
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
      Projected v;
      v.p = Vec3(mv * Vec4(m.positions[i], 1.f));
      v.n = glm::normalize(nm * (i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0)));
      v.uv = i < m.uvs.size() ? m.uvs[i] : engine::Vec2(0.f);
      v.c = i < m.colors.size() ? m.colors[i] : Vec4(1.f);
      lo = glm::min(lo, v.p);
      hi = glm::max(hi, v.p);
      verts[k].push_back(v);
    }
  }
  // The tighter direction decides, and 0.9 leaves a border. For extents 2 by 1 in a 400 by 300
  // picture, min(200, 300) * 0.9 = 180 pixels per unit. The 1e-3 floor avoids dividing by zero for
  // flat shapes.
  const float scale =
      0.9f * std::min(width / std::max(hi.x - lo.x, 1e-3f), height / std::max(hi.y - lo.y, 1e-3f));
  const Vec3 mid = (lo + hi) * 0.5f;
  Image img(width, height, background);
  std::vector<float> depth(std::size_t(width) * height, std::numeric_limits<float>::max());
  // Points towards the light, in view space, so the light stays at the viewer's upper left however
  // the model is turned.
  const Vec3 light = glm::normalize(Vec3(-0.4f, 0.8f, -0.6f));
  for (std::size_t k = 0; k < parts.size(); ++k) {
    auto& vs = verts[k];
    for (auto& v : vs) {
      // Screen: x right, y down; the viewer looks along +z, so depth is z.
      v.p = Vec3((v.p.x - mid.x) * scale + width / 2.f, (mid.y - v.p.y) * scale + height / 2.f,
                 v.p.z);
    }
    const auto& idx = parts[k].mesh->indices;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
      const Projected &a = vs[idx[t]], &b = vs[idx[t + 1]], &c = vs[idx[t + 2]];
      // Twice the signed area. Its sign follows the winding, and dividing by it below makes inside
      // weights positive for both windings, so no face is culled.
      const float area = (b.p.x - a.p.x) * (c.p.y - a.p.y) - (b.p.y - a.p.y) * (c.p.x - a.p.x);
      if (std::abs(area) < 1e-8f) continue;
      const int x0 = std::max(0, int(std::floor(std::min({a.p.x, b.p.x, c.p.x}))));
      const int x1 = std::min(width - 1, int(std::ceil(std::max({a.p.x, b.p.x, c.p.x}))));
      const int y0 = std::max(0, int(std::floor(std::min({a.p.y, b.p.y, c.p.y}))));
      const int y1 = std::min(height - 1, int(std::ceil(std::max({a.p.y, b.p.y, c.p.y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const float px = x + 0.5f, py = y + 0.5f;
          const float w0 = ((b.p.x - px) * (c.p.y - py) - (b.p.y - py) * (c.p.x - px)) / area;
          const float w1 = ((c.p.x - px) * (a.p.y - py) - (c.p.y - py) * (a.p.x - px)) / area;
          const float w2 = 1.f - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          const float z = a.p.z * w0 + b.p.z * w1 + c.p.z * w2;
          float& d = depth[std::size_t(y) * width + x];
          // At equal depth the triangle drawn first keeps the pixel.
          if (z >= d) continue;
          d = z;
          Vec3 n = glm::normalize(a.n * w0 + b.n * w1 + c.n * w2);
          if (n.z > 0.f) n = -n;  // back faces seen through gaps: light them as front
          Vec4 col = a.c * w0 + b.c * w1 + c.c * w2;
          if (parts[k].texture) col *= sample(*parts[k].texture, a.uv * w0 + b.uv * w1 + c.uv * w2);
          const float lit = 0.4f + 0.6f * std::max(glm::dot(n, light), 0.f);
          img.setPixel(x, y,
                       {std::uint8_t(std::min(col.r * lit, 1.f) * 255),
                        std::uint8_t(std::min(col.g * lit, 1.f) * 255),
                        std::uint8_t(std::min(col.b * lit, 1.f) * 255), 255});
        }
    }
  }
  return img;
}

}  // namespace content
