// The small water-effect helpers: the caustics projector finds its projector, makes the
// caustics material and flips its frames; the sorting fix; the self-removing effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/projector.h"
#include "game/craft/auto_destroy.h"
#include "game/craft/caustics_projector.h"
#include "game/craft/mesh_sorting_order.h"

namespace {

// Builds one-object scenes in a full engine, steps them by hand and checks what the water-effect
// components leave in materials, renderers, the log and the scene. Each test gives `build` a
// function that fills the object "Effect"; the scene loads at once, and `frames` then moves time
// on in fixed steps. The caustics tests get their object from SetUp, so they start with a loaded
// scene and no frame run.
struct Effects : ::testing::Test {
  engine::Engine engine;
  engine::GameObject* object = nullptr;

  void build(const std::function<void(engine::GameObject&)>& fill) {
    // The builder holds its own copy of `fill`, so it does not depend on the caller's temporary.
    engine.scenes().add("effects", [this, fill](engine::Scene& s) {
      object = &s.createObject("Effect");
      fill(*object);
    });
    engine.loadSceneNow("effects");
  }
  // The frame counts in the tests assume this default step of 0.05 s.
  void frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  // Counts whole lines that are equal, so a longer message containing the text does not count.
  long logged(std::string_view line) {
    const auto& lines = engine.log().lines();
    return std::count(lines.begin(), lines.end(), line);
  }
};

struct Caustics : Effects {
  game::causticsProjector* caustics = nullptr;
  engine::Projector* projector = nullptr;
  std::vector<std::shared_ptr<engine::Texture>> images = engine::causticsFrames(3, 16);

  void SetUp() override {
    build([this](engine::GameObject& o) {
      projector = &o.addComponent<engine::Projector>();
      caustics = &o.addComponent<game::causticsProjector>();
      caustics->images = images;
      // Lies between one and two frames of 0.05 s, so a flip falls due on every second frame.
      caustics->Delay = 0.09f;
      // The three values differ, so a field pushed to the wrong material property would show.
      caustics->CausticIntensity = 0.8f;
      caustics->HeightCut = 1.5f;
      caustics->UnderWaterCut = 4.f;
    });
  }
  // Needs two frames first: one finds the projector, the next makes the material.
  engine::Material& material() { return *projector->material; }
  engine::Texture* shown() { return material().getTexture("_Caustic").get(); }
};

TEST_F(Caustics, FindsItsProjectorOnceThenMakesTheCausticsMaterial) {
  frames(1);
  EXPECT_EQ(logged("Projector Found !"), 1);
  EXPECT_FALSE(projector->material) << "nothing else on the finding frame";
  frames(1);
  ASSERT_TRUE(projector->material);
  EXPECT_EQ(material().shader(), "Marlin/Water Shader/Caustics");
  EXPECT_EQ(material().name(), "Caustics Material");
  EXPECT_EQ(shown(), images[0].get());
  // The fixture never sets this one, so 0.33 is the component's own starting CausticsSize.
  EXPECT_FLOAT_EQ(material().getFloat("_CausticsScale"), 0.33f);
  // One field feeds two property names, spelled with and without the "s".
  EXPECT_FLOAT_EQ(material().getFloat("_CausticIntensity"), 0.8f);
  EXPECT_FLOAT_EQ(material().getFloat("_CausticsIntensity"), 0.8f);
  EXPECT_EQ(material().getColor("_CausticColor"), engine::Vec4(1.f));
  EXPECT_FLOAT_EQ(material().getFloat("_HeightCut"), 1.5f);
  EXPECT_FLOAT_EQ(material().getFloat("_UnderwaterCut"), 4.f);
  frames(50);
  EXPECT_EQ(logged("Projector Found !"), 1);
}

TEST_F(Caustics, FlipsThroughTheFramesEveryDelayAndWraps) {
  frames(2);  // found, then the material; 0.05 s counted towards the first flip
  std::vector<engine::Texture*> seen;
  // One reading per frame shows the pace as well as the order; eight are enough to pass all three
  // images and return to the first.
  for (int i = 0; i < 8; ++i) {
    frames(1);
    seen.push_back(shown());
  }
  // A flip on every second frame of 0.05 s: frames 0, 0, 1, 1, 2, 2, 0, 0.
  const std::vector<engine::Texture*> expected{images[0].get(), images[0].get(), images[1].get(),
                                               images[1].get(), images[2].get(), images[2].get(),
                                               images[0].get(), images[0].get()};
  EXPECT_EQ(seen, expected);
}

TEST_F(Caustics, ASingleFrameWithNoDelayKeepsShowingIt) {
  // Changed before the first frame, so the material is made from this list of one. The index then
  // has to wrap back to 0 at every flip.
  caustics->images = {images[1]};
  caustics->Delay = 0.f;
  frames(5);
  EXPECT_EQ(shown(), images[1].get());
  EXPECT_EQ(caustics->curImage, 0);
}

TEST_F(Caustics, PushesTheFieldsEveryFrameOnlyWhenAskedTo) {
  frames(2);
  caustics->HeightCut = -2.f;
  caustics->CausticsSize = 0.5f;
  frames(1);
  EXPECT_FLOAT_EQ(material().getFloat("_HeightCut"), -2.f);
  EXPECT_FLOAT_EQ(material().getFloat("_CausticsScale"), 0.5f);
  // With pushing off, the 7 stays in the component and the material keeps the -2 from the frame
  // before.
  caustics->setParameters = false;
  caustics->HeightCut = 7.f;
  frames(1);
  EXPECT_FLOAT_EQ(material().getFloat("_HeightCut"), -2.f);
}

TEST_F(Caustics, UpdateRequestRebuildsTheMaterial) {
  frames(2);
  // Holding the old material keeps it alive, so the new one cannot get the same address and pass
  // for it.
  const std::shared_ptr<engine::Material> old = projector->material;
  caustics->UpdateProjector = true;
  frames(1);
  EXPECT_EQ(logged("Projector updated !"), 1);
  // The component clears the request itself, so one request gives one rebuild.
  EXPECT_FALSE(caustics->UpdateProjector);
  ASSERT_TRUE(projector->material);
  EXPECT_NE(projector->material, old);
  // Rebuilding does not repeat the search for the projector.
  EXPECT_EQ(logged("Projector Found !"), 1);
}

TEST_F(Caustics, WaitsWhileTheGameIsPaused) {
  frames(2);
  engine.time().setTimeScale(0.f);
  // Ten frames would be 0.5 s of running time, several times Delay, so an index still at 0 shows
  // that flips follow scaled time.
  frames(10);
  EXPECT_EQ(caustics->curImage, 0);
  engine.time().setTimeScale(1.f);
}

TEST_F(Effects, CausticsWithoutAProjectorStayQuiet) {
  game::causticsProjector* caustics = nullptr;
  build([&](engine::GameObject& o) { caustics = &o.addComponent<game::causticsProjector>(); });
  // Goes past the frame where a projector would be found, into those that would use it.
  frames(3);
  EXPECT_EQ(logged("Projector Found !"), 0);
  EXPECT_FALSE(caustics->p);
}

TEST_F(Effects, SortingFixPutsTheRendererLateOnCreationAndOnEnable) {
  engine::MeshRenderer* renderer = nullptr;
  game::MeshSortingOrder* fix = nullptr;
  build([&](engine::GameObject& o) {
    renderer = &o.addComponent<engine::MeshRenderer>();
    fix = &o.addComponent<game::MeshSortingOrder>();
  });
  // No frame has run yet: loading the scene is enough to set the order.
  EXPECT_EQ(renderer->sortingOrder, 1000);
  renderer->sortingOrder = 3;
  // Disabled first, so that enabling is a real change of state.
  fix->setEnabled(false);
  fix->setEnabled(true);
  EXPECT_EQ(renderer->sortingOrder, 1000);
}

struct Removal {
  float time;
  float timeScale;
  int framesGone;  // frames of 0.05 s until the object is gone, -1 for never (in 20)
};

TEST_F(Effects, AutoDestroyRemovesItsObjectOnceItsTimeRunsOut) {
  // At 0.05 s a frame, 0.22 s is not reached after four frames (0.20) but is after five (0.25).
  // With time stopped, even a time of 0 never runs out.
  const Removal cases[] = {{0.f, 1.f, 1}, {0.22f, 1.f, 5}, {0.f, 0.f, -1}};
  for (const Removal& c : cases) {
    SCOPED_TRACE(testing::Message() << "time " << c.time << " scale " << c.timeScale);
    build([&](engine::GameObject& o) { o.addComponent<game::AutoDestroy>().time = c.time; });
    engine.time().setTimeScale(c.timeScale);
    int gone = -1;
    for (int i = 1; i <= 20 && gone < 0; ++i) {
      frames(1);
      if (!engine.scene()->find("Effect")) gone = i;
    }
    EXPECT_EQ(gone, c.framesGone);
    // The cases share one engine, so the scale is put back before the next scene is built.
    engine.time().setTimeScale(1.f);
  }
}

}  // namespace
