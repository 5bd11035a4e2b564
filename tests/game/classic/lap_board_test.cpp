// The classic kit's lap board and the player's place picture: the lap text, the
// finishing place counted from the cars home first, the one announcement, and the
// picture drawn in the GUI pass.
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_text.h"
#include "game/classic/computer_car_script.h"
#include "game/classic/general_end_of_race_cs.h"
#include "game/classic/lap_script.h"
#include "game/classic/player_pos_gui.h"
#include "game/classic/storage.h"
#include "tests/game/classic/classic_fixture.h"

namespace classic_test {
namespace {

// Stands below the announcement's receiver and writes down what reaches it.
class FinishListener : public engine::ComponentOf<FinishListener> {
 public:
  // One entry a call, in order, so a place announced twice shows up as a second element.
  std::vector<int> heard;
  void RaceFinished(int place) { heard.push_back(place); }
  const engine::StepTable& steps() const override {
    static const engine::StepTable table =
        engine::StepTable::of<FinishListener>().add("RaceFinished", &FinishListener::RaceFinished);
    return table;
  }
};

// The player, the store of cars and the board share one scene. A test writes lap counts straight
// into the trackers, runs frames, then reads the board, its text and the listener.
class LapBoard : public ClassicFixture {
 protected:
  // No sensors: the laps are set by hand and nothing moves them.
  void build(int cars, bool useCs = true, bool withReceiver = true) {
    load(
        [=, this](engine::Scene& s) {
          engine::GameObject& player = s.createObject("Player");
          gui = &player.addComponent<game::player_pos_gui>();
          // Nothing here hands the board this store; the object carries the name
          // game::kStorageName instead.
          auto& store = s.createObject(game::kStorageName).addComponent<game::storage>();
          for (int i = 0; i < cars; ++i) {
            computers.push_back(&s.createObject("Car").addComponent<game::Computer_Car_Script>());
            // Only the store is given the cars: neither the board nor the player's component gets
            // a list of them.
            store.allcomputercars.emplace_back(computers.back());
          }
          engine::GameObject& hud = s.createObject("Hud");
          text = &hud.addComponent<engine::UiText>();
          // Any size but the 10 of the finished text would do, so that the change can be seen.
          text->fontSize = 24;
          board = &hud.addComponent<game::lap_script>();
          board->PlayerCar = gui;
          board->lapDisplay = text;
          board->useCs = useCs;
          if (withReceiver) {
            engine::GameObject& cs = s.createObject("EndOfRace");
            cs.addComponent<game::GeneralEndOfRaceCS>();
            // A child of the receiver, not the receiver itself, so an entry in `heard` also shows
            // that the announcement travels down the hierarchy.
            listener = &s.createObject("Sequence", &cs).addComponent<FinishListener>();
            board->CsObject = &cs;
          }
        },
        0);
  }
  // Lap 4 is one past the three laps of the race. The frame run here lets the board see each
  // finish before the next, so the order of calls is the order of arrival.
  void finish(game::SensorTracking& racer) {
    racer.currentlap = 4;
    frames(1);
  }

  // The scene owns what these point to. Each build aims them at its new scene, except that
  // `computers` grows and `listener` stays untouched without a receiver.
  game::player_pos_gui* gui = nullptr;
  std::vector<game::Computer_Car_Script*> computers;
  engine::UiText* text = nullptr;
  game::lap_script* board = nullptr;
  FinishListener* listener = nullptr;
};

TEST_F(LapBoard, TheLapReadsAgainstTheLapsThenFinishedInItsOwnSize) {
  build(0);
  gui->currentlap = 2;
  frames(1);
  EXPECT_EQ(text->text(), "2/3");
  EXPECT_EQ(text->fontSize, 24);
  finish(*gui);
  EXPECT_EQ(text->text(), "Finished");
  EXPECT_EQ(text->fontSize, 10);
}

// The announced number is the cars home before plus 2: none before gives 2, two before give 4. The
// car that comes in later must not raise it.
TEST_F(LapBoard, ThePlaceCountsTheCarsHomeBeforeThePlayerOnly) {
  struct Case {
    int before, after, announced;
  };
  for (const Case& c : {Case{0, 1, 2}, Case{2, 1, 4}}) {
    // build() appends, so without this index 0 would still be a car of the previous scene.
    computers.clear();
    build(c.before + c.after);
    frames(1);
    for (int i = 0; i < c.before; ++i) finish(*computers[std::size_t(i)]);
    finish(*gui);
    for (int i = c.before; i < c.before + c.after; ++i) finish(*computers[std::size_t(i)]);
    // Extra frames give a repeated announcement time to arrive; the list must still hold exactly
    // one place.
    frames(5);
    EXPECT_EQ(listener->heard, std::vector<int>{c.announced}) << c.before << " home before";
    EXPECT_EQ(board->positionfinished, c.announced);
    EXPECT_TRUE(board->hasSentCsInfo);
  }
}

TEST_F(LapBoard, WithoutTheAnnouncementTheBoardStillShowsFinished) {
  build(1, /*useCs=*/false);
  finish(*gui);
  frames(2);
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(text->text(), "Finished");
  EXPECT_FALSE(board->hasSentCsInfo);
}

// The info counts as sent even with nobody to receive it. `listener` is null here, so only the
// board can be checked.
TEST_F(LapBoard, AMissingReceiverIsNotTriedAgain) {
  build(0, true, /*withReceiver=*/false);
  finish(*gui);
  EXPECT_TRUE(board->hasSentCsInfo);
  EXPECT_EQ(board->positionfinished, 2);  // the player's own finish counted once
  // A finish counted afresh each frame would push the place to 5 by now.
  frames(3);
  EXPECT_EQ(board->positionfinished, 2);
}

// The car at sensor 5 is ahead of the player at sensor 1, so the player's place is 1, counted from
// 0.
class PlacePicture : public ClassicFixture {
 protected:
  void build(bool show, int pictures) {
    load([=, this](engine::Scene& s) {
      engine::GameObject& player = s.createObject("Player");
      player.transform().setPosition(sensorAt(1));
      gui = &player.addComponent<game::player_pos_gui>();
      gui->numberofpositions = kLast;
      gui->showgui = show;
      gui->position_x = 20;
      gui->position_y = 30;
      gui->position_width = 64;
      gui->position_height = 48;
      for (int i = 0; i < pictures; ++i)
        gui->PosTextures.push_back(std::make_shared<engine::Texture>(4, 4));
      engine::GameObject& car = s.createObject("Car");
      car.transform().setPosition(sensorAt(5));
      auto& script = car.addComponent<game::Computer_Car_Script>();
      script.numberofpositions = kLast;
      gui->computercars.emplace_back(&script);
    });
    // A position takes two frames to count, as the fixture explains; the third leaves time for the
    // place to follow from it.
    frames(3);
  }
  // Looks up the current scene on each call, so it stays right after a second build.
  const std::vector<engine::ImmediateGui::TextureDraw>& drawn() {
    return engine.scene()->system<engine::ImmediateGui>().draws();
  }
  game::player_pos_gui* gui = nullptr;
};

TEST_F(PlacePicture, ThePlaceIsDrawnStretchedOverItsRectangleEachFrame) {
  build(true, 2);
  ASSERT_EQ(gui->raceposition, 1);
  ASSERT_EQ(drawn().size(), 1u);  // this frame's only, not the earlier frames' as well
  const auto& d = drawn().front();
  // The place is the index: place 1 takes the second picture.
  EXPECT_EQ(d.texture, gui->PosTextures[1]);
  EXPECT_EQ(std::vector<float>({d.x, d.y, d.width, d.height}),
            std::vector<float>({20.f, 30.f, 64.f, 48.f}));
  EXPECT_TRUE(d.alphaBlend);

  // As the overlay gets it, in a 1280 x 720 window counted from the bottom left.
  std::vector<engine::Sprite> sprites;
  std::vector<engine::DrawItem> items;
  engine::collectImmediateGui(*engine.scene(), {1280.f, 720.f}, sprites, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].sprite->handle, gui->PosTextures[1]);
  // The GUI counts y down from the top, the overlay up from the bottom. The picture's lower edge
  // is at 30 + 48 = 78, so corner 0, bottom left, has y 720 - 78 = 642; corner 2, top right, is at
  // x 20 + 64 = 84 and y 720 - 30 = 690.
  EXPECT_EQ(items[0].corners[0], engine::Vec2(20.f, 720.f - 78.f));
  EXPECT_EQ(items[0].corners[2], engine::Vec2(84.f, 690.f));
}

TEST_F(PlacePicture, NothingIsDrawnWhenHiddenOrWithoutAPictureButThePlaceStands) {
  // The first case has the picture but is hidden; the second is shown, but its single picture has
  // index 0 and place 1 needs index 1.
  for (auto [show, pictures] : {std::pair{false, 2}, std::pair{true, 1}}) {
    build(show, pictures);
    EXPECT_TRUE(drawn().empty()) << show << " " << pictures;
    EXPECT_EQ(gui->raceposition, 1);
  }
}

}  // namespace
}  // namespace classic_test
