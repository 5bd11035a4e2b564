// The craft garage of the scene "store": four craft stats (nitro, speed, handling,
// braking) bought with "TotalCash" or by pressing a video button, five paints of which
// four are locked until bought or watched for, and the way on to the race scene or back
// to the menu. The names are the game's own (`purcahseRed`, `GreyTExtPrice` ...).
#pragma once

#include <array>
#include <string_view>

#include "game/garage/costume.h"
#include "game/garage/garage_panel.h"

namespace game {

class BikeSelection : public GaragePanel {
 public:
  static inline engine::Weak<BikeSelection> instance;

  // ---- set in the scene ----
  ObjectRef bikeUpgrades;
  TextRef nitroPriceText, handlingPriceText, speedPriceText, brakingPriceText;
  TextRef nitroVideoText, handlingVideoText, speedVideoText, brakingVideoText;
  ImageRef nitroBarFront, nitroBarBack, nitroUpgradFront, nitroUpgradeBack;
  ImageRef speedBarFront, speedBarBack, speedUpgradFront, speedUpgradeBack;
  ImageRef handlingBarFront, handlingBarBack, handlingUpgradFront, handlingUpgradeBack;
  ImageRef brakingBarFront, brakingBarBack, brakingUpgradFront, brakingUpgradeBack;
  PaintTextures bikeText;
  RendererRef bikeRend;
  int bikeTextNo = 0;

  // ---- runtime: mirrors of the store ----
  int nitroTextPrice = 0, handlingTextPrice = 0, SpeedTextPrice = 0, BrakingTextPrice = 0;
  int nitroVideoCounter = 0, handlingVideoCounter = 0, SpeedVideoCounter = 0,
      BrakingVideoCounter = 0;

  // ---- public steps ----
  void nitroBars();
  void speedBars();
  void handlingBars();
  void brakingBars();
  void watchVideoNitro();
  void watchVideoSpeed();
  void watchVideoHandling();
  void watchVideoBraking();
  void purchaseNitro();
  void purchaseSpeed();
  void purchaseHandling();
  void purchaseBraking();
  void yellowText();
  void redText();
  void grayText();
  void blueText();
  void blackText();
  void watchVideoRed();
  void watchVideoGrey();
  void watchVideoBlue();
  void watchVideoBlack();
  void purcahseRed();
  void purcahseGrey();
  void purcahseBlue();
  void purcahseBlack();
  void upgradesOpen();
  void upgradesClose();
  void nextBtn();
  void backBtn();
  void homeBtn();
  void backMenuBtn();
  void backLODBtn();
  void purchaseBikeText() {}
  // The host's message after a video: its text goes under "reward", which nothing reads.
  void OnWatchVideo(std::string_view text);

  void updateBarsAndPrices();
  void updateCostume();
  void check() override;

  const engine::StepTable& steps() const override;
  std::unique_ptr<engine::Component> clone() const override {
    return std::make_unique<BikeSelection>(*this);
  }

 protected:
  void onStart() override;
  std::span<const LockedLook> lockedLooks() const override;
  void wear(int index) override;
  void onBackKey() override;

 private:
  enum Stat { kNitro, kSpeed, kHandling, kBraking };
  StatView stat(Stat which);
  std::array<StatView, 4> allStats();
  void drawBars(Stat which);
  void watchVideo(Stat which);
  void purchase(Stat which);
};

}  // namespace game
