// procedural_preview OUTDIR: writes contact sheets of every picture, previews of the
// meshes and every sound as WAV files into OUTDIR, for looking at and listening to.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/procedural/craft_model.h"
#include "content/procedural/effect_sounds.h"
#include "content/procedural/engine_sound.h"
#include "content/procedural/flags.h"
#include "content/procedural/menu_music.h"
#include "content/procedural/outfits.h"
#include "content/procedural/paints.h"
#include "content/procedural/preview/contact_sheet.h"
#include "content/procedural/preview/raster.h"
#include "content/procedural/props.h"
#include "content/procedural/race_signs.h"
#include "content/procedural/rider_model.h"
#include "content/procedural/scenery.h"
#include "content/procedural/ui_skin.h"

using namespace content;

namespace {

// The outcome is only printed, so one failed write doesn't keep the remaining sheets from being
// made.
void save(const Image& img, const std::string& dir, const std::string& name) {
  const std::string path = dir + "/" + name;
  std::printf("%s %s\n", writePng(img, path) ? "wrote" : "FAILED", path.c_str());
}

void pictures(const std::string& dir) {
  std::vector<Image> flags, paints, outfits, signs, ui;
  for (int i = 0; i < game::kFlagCount; ++i) flags.push_back(flagImage(i));
  for (int i = 0; i < kCraftPaintCount; ++i) paints.push_back(craftPaintTexture(i));
  for (int i = 0; i < kRiderOutfitCount; ++i) outfits.push_back(riderOutfitTexture(i));
  for (int i = 0; i < kCountdownStepCount; ++i) signs.push_back(countdownImage(i));
  signs.push_back(finishBannerImage());
  for (int i = 0; i < kUiImageCount; ++i) ui.push_back(uiImage(UiImage(i)));
  save(contactSheet(flags, 6, 128), dir, "sheet_flags.png");
  save(contactSheet(paints, 5, 256), dir, "sheet_paints.png");
  save(contactSheet(outfits, 5, 256), dir, "sheet_outfits.png");
  save(contactSheet(signs, 5, 256), dir, "sheet_signs.png");
  save(contactSheet(ui, 6, 160), dir, "sheet_ui.png");
}

engine::Mat4 at(engine::Vec3 p) {
  return glm::translate(engine::Mat4(1.f), p);
}

// The craft in paint `paint` with the rider in outfit `outfit`, riding pose.
struct Rig {
  CraftModel craft = buildCraftModel();
  std::vector<engine::MeshData> limbs;
  Image paintTex, outfitTex;
  // Holds pointers into this object's own meshes and textures. A copied Rig would still point into
  // the one it was copied from, so use it in place and keep it alive while rendering.
  std::vector<PreviewPart> parts;
  Rig(int paint, int outfit, bool withCraft = true)
      : paintTex(craftPaintTexture(paint)), outfitTex(riderOutfitTexture(outfit)) {
    // All limbs are added before any of their addresses are taken below; a later push_back could
    // move the meshes and leave parts pointing at freed memory.
    for (int i = 0; i < kLimbCount; ++i) limbs.push_back(riderLimbMesh(Limb(i)));
    const CraftLayout& l = craft.layout;
    // Without the craft only the rider is drawn, but the craft is still built because its layout
    // supplies the rider's mount point.
    if (withCraft) {
      parts.push_back({&craft.hull, &paintTex});
      parts.push_back({&craft.seat});
      parts.push_back({&craft.handlebar, nullptr, at(l.handlebarPivot)});
      for (const auto& p : l.brakeLightPositions)
        parts.push_back({&craft.brakeLight, nullptr, at(p)});
    }
    // Joints are relative to the rider's mount, so the two offsets are added to place a limb.
    for (int i = 0; i < kLimbCount; ++i)
      parts.push_back(
          {&limbs[std::size_t(i)], &outfitTex, at(l.riderMount + riderLimb(Limb(i)).joint)});
  }
};

void meshes(const std::string& dir) {
  const Rgba sky = hex(0xBFE6F5);
  std::vector<Image> views;
  {
    // One rig serves all four views, so its meshes and textures are built once.
    Rig rig(0, 0);
    views.push_back(renderPreview(rig.parts, 215.f, 20.f, 480, 360, sky));
    views.push_back(renderPreview(rig.parts, 270.f, 0.f, 480, 360, sky));
    views.push_back(renderPreview(rig.parts, 180.f, 0.f, 480, 360, sky));
    views.push_back(renderPreview(rig.parts, 0.f, 80.f, 480, 360, sky));
  }
  for (int i = 1; i < kCraftPaintCount; ++i) {
    // Doubling the index pairs paints 1 to 4 with outfits 2, 4, 6 and 8, which shows more of the
    // outfits in the same number of pictures.
    Rig rig(i, i * 2);
    views.push_back(renderPreview(rig.parts, 215.f, 20.f, 480, 360, sky));
  }
  {
    Rig rig(0, 8, false);
    views.push_back(renderPreview(rig.parts, 215.f, 10.f, 480, 360, sky));
    views.push_back(renderPreview(rig.parts, 270.f, 0.f, 480, 360, sky));
  }
  save(contactSheet(views, 3, 480), dir, "preview_craft.png");

  std::vector<engine::MeshData> props;
  props.push_back(buoyMesh());
  props.push_back(rockMesh(1));
  props.push_back(rockMesh(2, 2.5f));
  props.push_back(rampMesh());
  // Kept out of the props list because it consists of two meshes, and its banner needs a texture;
  // it gets its own render call below.
  const GantryModel gantry = finishGantry();
  props.push_back(palmTree(3));
  props.push_back(pineTree(4));
  props.push_back(houseMesh(5));
  props.push_back(houseMesh(6));
  props.push_back(boathouseMesh());
  props.push_back(pierMesh());
  std::vector<Image> propViews;
  for (const auto& m : props)
    propViews.push_back(renderPreview({{&m}}, 215.f, 20.f, 320, 320, sky));
  const Image banner = finishBannerImage();
  propViews.push_back(
      renderPreview({{&gantry.frame}, {&gantry.banner, &banner}}, 200.f, 10.f, 320, 320, sky));
  save(contactSheet(propViews, 4, 320), dir, "preview_props.png");
}

// A strip showing a sound: its waveform over the whole clip above a spectrogram of its
// first `spectrumSeconds` (low notes at the bottom, up to 4 kHz).
Image soundStrip(const Sound& s, float spectrumSeconds) {
  const int w = 800, wave = 90, spectrum = 110;
  Image img(w, wave + spectrum, hex(0x10161F));
  const std::size_t n = s.samples.size();
  for (int x = 0; x < w; ++x) {
    int lo = 0, hi = 0;
    // Each column ends where the next begins, so every sample is counted once: with 80000 samples,
    // column 3 covers 300 to 399. A clip shorter than 800 samples leaves some columns empty, and
    // they stay at the middle line.
    for (std::size_t i = n * x / w; i < n * (x + 1) / w; ++i) {
      lo = std::min<int>(lo, s.samples[i]);
      hi = std::max<int>(hi, s.samples[i]);
    }
    // Full scale, 32768, maps to 43 pixels either side of the middle, leaving a margin of 2 in the
    // 90-pixel band.
    const float mid = wave / 2.f, k = (wave / 2.f - 2) / 32768.f;
    drawLine(img, {x + 0.5f, mid - hi * k}, {x + 0.5f, mid - lo * k + 0.5f}, 1.f, hex(0x3CCBFF));
  }
  const int window = 512, bins = spectrum;
  // Limited to the clip's length, so a short sound stretches over the full width.
  const std::size_t span = std::min(n, std::size_t(spectrumSeconds * s.sampleRate));
  // Every spectrum is drawn two columns wide, which halves the work. The direct sum is costly: 110
  // frequencies times 512 samples for each one.
  for (int x = 0; x < w; x += 2) {
    const std::size_t start = span * x / w;
    for (int b = 0; b < bins; ++b) {
      // Frequencies go from about 36 Hz to 4000 Hz in equal steps; starting at b + 1 leaves out 0
      // Hz, the constant offset.
      const float f = 4000.f * (b + 1) / bins;
      float re = 0, im = 0;
      // Near the end of the clip the window is cut short, and the absent samples count as silence.
      for (int i = 0; i < window && start + i < n; ++i) {
        // A Hann window fades both ends to zero, so the abrupt cut doesn't smear a tone over the
        // other frequencies.
        const float win = 0.5f - 0.5f * std::cos(6.2832f * i / window);
        const float a = 6.2832f * f * i / s.sampleRate;
        re += s.samples[start + i] * win * std::cos(a);
        im += s.samples[start + i] * win * std::sin(a);
      }
      // The small term keeps log10 away from zero: pure silence gives -120 dB.
      const float db = 20.f * std::log10(std::sqrt(re * re + im * im) / (32768.f * window) + 1e-6f);
      // Maps -80 dB to 0 and -10 dB to 1. A full-scale sine loses half to the window and half to
      // the sum, so it reaches about -12 dB and t 0.97.
      const float t = std::clamp((db + 80.f) / 70.f, 0.f, 1.f);
      for (int dx = 0; dx < 2; ++dx)
        img.setPixel(x + dx, wave + spectrum - 1 - b, mix(hex(0x10161F), hex(0xFFD23F), t));
    }
  }
  return img;
}

void sounds(const std::string& dir) {
  std::vector<Image> strips;
  // Writes the WAV and adds a strip for it, even if the write failed. The spectrogram stops at 8
  // seconds, so the 32-second menu music shows its whole waveform but only the start of its
  // spectrum.
  auto put = [&](const Sound& s, std::string_view name) {
    const std::string path = dir + "/" + std::string(name) + ".wav";
    std::printf("%s %s (%.2f s)\n", writeWav(s, path) ? "wrote" : "FAILED", path.c_str(),
                s.lengthSeconds());
    strips.push_back(soundStrip(s, std::min(s.lengthSeconds(), 8.f)));
  };
  for (int i = 0; i < kEngineLayerCount; ++i)
    put(engineLoop(EngineLayer(i)), engineLayerName(EngineLayer(i)));
  for (int i = 0; i < kEffectCount; ++i) put(effectSound(Effect(i)), effectName(Effect(i)));
  put(menuMusic(), "menu_music");
  int height = 0;
  for (const Image& strip : strips) height += strip.height + 6;
  // The menu music has always been added by now, so strips[0] exists, and soundStrip gives every
  // strip the same width.
  Image sheet(strips[0].width, height, hex(0x2B3440));
  int y = 0;
  for (const Image& strip : strips) {
    blit(sheet, strip, 0, y);
    // Must advance by the same 6-pixel gap as the height sum above, or the last strips would run
    // off the sheet.
    y += strip.height + 6;
  }
  save(sheet, dir, "sheet_sounds.png");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "/tmp";
  pictures(dir);
  meshes(dir);
  sounds(dir);
  return 0;
}
