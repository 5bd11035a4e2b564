// The name tags over the riders just ahead of the player: which tags the race positions
// show, with what place, name and flag, and how a shown tag faces the main camera.
#include "content/prefabs/results_art.h"
#include "tests/game/race/results_fixture.h"

namespace race_test {
namespace {

namespace mode = game::mode;

constexpr engine::Vec3 kPlayerAt{0.f, 0.f, -500.f};  // where the fixture parks the player

class NameTags : public ResultsFixture {
 protected:
  void SetUp() override {
    options.candidates = 4;
    startRace(mode::kQuickRace, 4);
    frames(1);
  }
  void placeRider(int candidate, float metresAhead) {
    positions->rider_obj[candidate]->transform().setPosition(kPlayerAt +
                                                             engine::Vec3(0.f, 0.f, metresAhead));
  }
  bool shown(int candidate) const { return tags[candidate]->myCanvas->activeSelf(); }
  std::string placeOn(int candidate) const { return tags[candidate]->myPos->text(); }
};

TEST_F(NameTags, TheTwoRidersJustAheadShowTheirPlaceNameAndFlagWhileClose) {
  for (int j = 0; j < 4; ++j) placeRider(j, 10.f);
  setProgress({10, 9, 8, 1}, 7);  // Anderson, Jessy, Stark, the player, Peter
  EXPECT_FALSE(shown(0));         // three ahead
  EXPECT_TRUE(shown(1));
  EXPECT_EQ(placeOn(1), "2");
  EXPECT_TRUE(shown(2));
  EXPECT_EQ(placeOn(2), "3");
  EXPECT_EQ(tags[2]->myName->text(), "Stark");
  EXPECT_EQ(tags[2]->myflag->overrideSprite, content::flagSprites()[7]);
  EXPECT_FALSE(shown(3));  // behind

  placeRider(1, 30.f);            // Jessy pulls out of reach
  setProgress({10, 9, 6, 1}, 7);  // and the player passes Stark
  EXPECT_FALSE(shown(1));
  EXPECT_FALSE(shown(3));
  EXPECT_TRUE(shown(0));
  EXPECT_EQ(placeOn(0), "1");
  EXPECT_FALSE(shown(2));  // now behind the player
  EXPECT_EQ(tags[0]->myName->text(), "Anderson");
}

TEST_F(NameTags, AShownTagFacesTheMainCameraAndKeepsItsWayWithoutOne) {
  placeRider(2, 10.f);
  setProgress({0, 0, 8, 0}, 7);  // Stark just ahead
  ASSERT_TRUE(shown(2));
  engine::GameObject& camera = engine.scene()->createObject("Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition(kPlayerAt + engine::Vec3(0.f, 3.f, -20.f));
  frames(1);
  const engine::Transform& tag = tags[2]->transform();
  const engine::Vec3 toCamera = glm::normalize(camera.transform().position() - tag.position());
  EXPECT_GT(glm::dot(tag.forward(), toCamera), 0.999f);

  camera.setActive(false);
  camera.transform().setPosition(kPlayerAt + engine::Vec3(40.f, 3.f, 40.f));
  frames(2);
  EXPECT_GT(glm::dot(tag.forward(), toCamera), 0.999f);
}

}  // namespace
}  // namespace race_test
