// What the garages need from the menu scene's components: the confirm click, the panel
// switcher and its flag for the way back. The scene (or whoever builds it) fills these
// with calls into the front end; a link left empty does nothing, which is also how a
// scene without a menu audio component or panel switcher behaves.
#pragma once

#include <functional>

namespace game {

struct MenuLinks {
  std::function<void()> confirmClick;        // the confirm click, when a menu audio is live
  std::function<void()> toMenu;              // the switcher's `activeMenu`
  std::function<void()> toLodtracks;         // the switcher's `activeLodtracks`
  std::function<void()> markFromGarage;      // sets the switcher's static `fromGarage`
  std::function<void(bool)> showGarageObjs;  // the switcher's `garageObjs`, shown or hidden

  void click() const { run(confirmClick); }
  void activeMenu() const { run(toMenu); }
  void activeLodtracks() const { run(toLodtracks); }
  void setFromGarage() const { run(markFromGarage); }
  void garageObjs(bool shown) const {
    if (showGarageObjs) showGarageObjs(shown);
  }

 private:
  static void run(const std::function<void()>& link) {
    if (link) link();
  }
};

}  // namespace game
