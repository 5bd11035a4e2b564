// Materials: named properties with fallbacks, blend queues, and private copies per
// renderer so a paint change stays on one craft.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_textures.h"

namespace {

using engine::Material;
using engine::Vec4;

TEST(MaterialTest, PropertiesByNameWithFallbacks) {
  Material m(engine::shaders::kCaustics, "Caustics Material");
  auto tex = engine::solidTexture(Vec4(1.f));
  m.setFloat("_CausticsScale", 0.33f);
  m.setColor("_CausticColor", Vec4(1.f, 0.5f, 0.25f, 1.f));
  m.setVector("_Wind", Vec4(1.f, 2.f, 3.f, 4.f));
  m.setTexture("_Caustic", tex);

  EXPECT_FLOAT_EQ(m.getFloat("_CausticsScale"), 0.33f);
  EXPECT_EQ(m.getColor("_CausticColor"), Vec4(1.f, 0.5f, 0.25f, 1.f));
  EXPECT_EQ(m.getVector("_Wind"), Vec4(1.f, 2.f, 3.f, 4.f));
  EXPECT_EQ(m.getTexture("_Caustic"), tex);
  EXPECT_TRUE(m.hasProperty("_Caustic"));

  // Absent names, and names of another kind, read the fallback.
  EXPECT_FALSE(m.hasProperty("_HeightCut"));
  EXPECT_FLOAT_EQ(m.getFloat("_HeightCut"), 0.f);
  EXPECT_FLOAT_EQ(m.getFloat("_HeightCut", 2.5f), 2.5f);
  EXPECT_FLOAT_EQ(m.getFloat("_CausticColor", -1.f), -1.f);
  EXPECT_EQ(m.getColor("_Missing", Vec4(1.f)), Vec4(1.f));
  EXPECT_EQ(m.getTexture("_CausticsScale"), nullptr);

  // Setting a name again replaces it, kind and all.
  m.setFloat("_Caustic", 3.f);
  EXPECT_EQ(m.getTexture("_Caustic"), nullptr);
  EXPECT_FLOAT_EQ(m.getFloat("_Caustic"), 3.f);
  m.clearProperty("_Caustic");
  EXPECT_FALSE(m.hasProperty("_Caustic"));
}

TEST(MaterialTest, MainTextureColourShaderAndQueue) {
  Material m;
  EXPECT_EQ(m.shader(), engine::shaders::kLit);
  EXPECT_EQ(m.color(), Vec4(1.f));
  EXPECT_EQ(m.mainTexture(), nullptr);
  EXPECT_FALSE(m.transparent());
  EXPECT_EQ(m.renderQueue(), Material::kQueueOpaque);
  m.setBlend(Material::Blend::Alpha);
  EXPECT_TRUE(m.transparent());
  EXPECT_EQ(m.renderQueue(), Material::kQueueTransparent);
  m.setRenderQueue(3100);
  EXPECT_EQ(m.renderQueue(), 3100);

  EXPECT_EQ(engine::findShader("Marlin/Water Shader/Caustics"), engine::shaders::kCaustics);
  EXPECT_FALSE(engine::findShader("No/Such Shader").has_value());
}

TEST(MaterialTest, OwnMaterialLeavesSharedOneAlone) {
  engine::Engine engine;
  auto shared = std::make_shared<Material>();
  engine.scenes().add("s", [&](engine::Scene& s) {
    s.createObject("a").addComponent<engine::MeshRenderer>(nullptr, shared);
    s.createObject("b").addComponent<engine::MeshRenderer>(nullptr, shared);
  });
  engine.loadSceneNow("s");
  auto* a = engine.scene()->find("a")->getComponent<engine::MeshRenderer>();
  auto* b = engine.scene()->find("b")->getComponent<engine::MeshRenderer>();

  auto own = a->ownMaterial();
  EXPECT_EQ(a->ownMaterial(), own);  // made once
  own->setColor(Vec4(1.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(shared->color(), Vec4(1.f));
  EXPECT_EQ(b->material(), shared);

  // A copy of the craft starts on the same paint, and its own change is its own.
  auto& copy = engine.scene()->instantiate(*engine.scene()->find("a"));
  auto* c = copy.getComponent<engine::MeshRenderer>();
  EXPECT_EQ(c->material(), own);
  c->ownMaterial()->setColor(Vec4(0.f, 1.f, 0.f, 1.f));
  EXPECT_EQ(own->color(), Vec4(1.f, 0.f, 0.f, 1.f));
}

}  // namespace
