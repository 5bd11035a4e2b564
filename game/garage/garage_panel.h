// What the two garages share: the cash text, the four locked looks with their pop-ups,
// lock marks, video and price texts and prices, the cash-short dialog and panel, the
// video error panel, the confirm click and the panel switcher through MenuLinks, and
// the every-frame order (check, the back key, the cash). The looks are named after
// colours in both garages; each garage says which key and index each colour stands for.
#pragma once

#include <span>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/garage/costume.h"
#include "game/garage/menu_links.h"
#include "game/garage/stat_upgrade.h"

namespace engine {
class GameObject;
class SaveStore;
}  // namespace engine

namespace game {

enum class LookColour { red, black, blue, grey };

// A look that is locked until bought or watched for.
struct LockedLook {
  LookColour colour;
  IntKey lock;       // presses still needed; 0 = unlocked
  int index;         // into the garage's textures
  int firstPresses;  // the lock set on the garage's first start
};

class GaragePanel : public engine::Component {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  // ---- set in the scene ----
  ObjectRef videoErrorPanel, upgradesBtn, loading;
  ObjectRef redPop, blackPop, bluePop, greyPop;
  ObjectRef redLock, blackLock, blueLock, greyLock;
  ObjectRef cashShortDialog, cashShortPanel;
  TextRef cashText;
  TextRef redVideoText, blackVideoText, blueVideoText, greyVideoText;
  TextRef redPriceText, blackPriceText, bluePriceText, greyPriceText;
  int redTextPrice = 0, blackTextPrice = 0, BlueTextPrice = 0, GreyTExtPrice = 0;
  MenuLinks menu;

  // ---- runtime ----
  float backFill = 0.1f;

  static constexpr const char* kBackKey = "escape";
  static constexpr const char* kCashShortLine = "金币不足";

  // Hides the four pop-ups; the garages run it, no button does.
  void closeAllPopUps();

  // ---- public steps ----
  void RedPopUpOpen() { openPopUp(LookColour::red); }
  void bluePopUpOpen() { openPopUp(LookColour::blue); }
  void blackPopUpOpen() { openPopUp(LookColour::black); }
  void greyPopUpOpen() { openPopUp(LookColour::grey); }
  void cashShortPanelOpen();
  void cashShortPanelClose();
  void close();

 protected:
  // The four locked looks, in the order the first start stores their locks.
  virtual std::span<const LockedLook> lockedLooks() const = 0;
  // Puts on look `index` and runs the garage's updateCostume.
  virtual void wear(int index) = 0;
  virtual void check() = 0;
  virtual void onBackKey() = 0;

  void frameStep() override;

  engine::SaveStore* store() const;
  // A reference the scene left empty, or whose object is gone, shows or hides nothing.
  static void show(const ObjectRef& object, bool shown);
  // Stores the first-start locks once, gated by `marker`.
  void setUpLocksOnce(const IntKey& marker);
  // The start's texts: cash, the four prices, the four locks.
  void showCashPricesAndLocks();
  // Each lock mark is shown while its lock is not 0.
  void showLockMarks();
  // What updateCostume does in both garages: the look at `index` (0 when out of range)
  // on `renderer`, stored under `key`, the pop-ups closed, the lock marks redrawn.
  template <std::size_t N>
  void putOnLook(int& index, const std::array<TextureRef, N>& looks, const RendererRef& renderer,
                 const IntKey& key) {
    index = garage::lookIndex(index, static_cast<int>(N));
    wearTexture(renderer, textureAt(looks, index));
    keepLook(key, index);
  }
  void openPopUp(LookColour colour);
  // A look's choose button: its pop-up while locked, else the look; the click either way.
  void chooseLocked(LookColour colour);
  // A look's video button. `unlockedLine` and `decreaseLine`, when given, go to the debug log.
  void watchVideoFor(LookColour colour, const char* unlockedLine = nullptr,
                     const char* decreaseLine = nullptr);
  void buyLocked(LookColour colour);
  void showCashShortDialog();

  // The stats' rules, on the garage's table of stats in its order.
  void refreshStats(std::span<const StatView> stats);
  void drawStatBars(const StatView& stat);
  // One press, then every stat refreshed.
  void watchStatVideo(const StatView& stat, std::span<const StatView> stats);
  // The cash-short dialog when the cash falls short, then every stat refreshed; true
  // when the level was bought.
  bool buyStat(const StatView& stat, std::span<const StatView> stats);
  // The stat part of `check`: the upgrade button goes once every stat is at the top.
  void checkStats(std::span<const StatView> stats);

 private:
  void keepLook(const IntKey& key, int index);
  struct ColourFields;
  static const ColourFields& fields(LookColour colour);
  const LockedLook* find(LookColour colour) const;
};

}  // namespace game
