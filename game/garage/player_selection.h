// The rider garage, a panel of the menu scene: three rider stats (XP, Win, Skill) bought
// with "TotalCash" or by pressing a video button, ten outfits of which four are locked
// until bought or watched for, and the rider model shown while the panel is. The names
// are the game's own (`watchVideoyg`, `purcahseGb` ...).
#pragma once

#include <array>

#include "game/garage/costume.h"
#include "game/garage/garage_panel.h"

namespace game {

class playerSelection : public GaragePanel {
 public:
  static inline engine::Weak<playerSelection> instance;

  // ---- set in the scene ----
  ObjectRef biker, bikerUpgrade;
  TextRef XpPriceText, WinPriceText, skillPriceText;
  TextRef XpVideoText, WinVideoText, skillVideoText;
  ImageRef XpBarFront, XpBarBack, XpUpgradFront, XpUpgradeBack;
  ImageRef winBarFront, winBarBack, winUpgradFront, winUpgradeBack;
  ImageRef skillBarFront, skillBarBack, skillUpgradFront, skillUpgradeBack;
  OutfitTextures bikerText;
  RendererRef bikerRend;
  int bikerTextNo = 0;

  // ---- runtime: mirrors of the store ----
  int XpTextPrice = 0, winTextPrice = 0, skillTextPrice = 0;
  int XpVideoCounter = 0, winVideoCounter = 0, SkillVideoCounter = 0;

  // ---- public steps ----
  void XpBars();
  void WinBars();
  void SkillBars();
  void watchVideoXP();
  void watchVideoWin();
  void watchVideoSkill();
  void purchaseXp();
  void purchaseWin();
  void purchaseSkill();
  void gangster01Text();
  void yellow02Text();
  void lightblue03Text();
  void grayblack04Text();
  void gangster05Text();
  void biker08Text();
  void biker09Text();
  void biker10Text();
  void red11Text();
  void biker12Text();
  void watchVideogb();
  void watchVideogrey();
  void watchVideoyg();
  void watchVideoGreen();
  void purcahseGb();
  void purcahseGrey();
  void purcahseYg();
  void purcahseGreen();
  void openUpgrades();
  void closeUpgrades();
  void nextBtn();
  void backBtn();

  void updateBarsAndPrices();
  void updateCostume();
  void check() override;

  const engine::StepTable& steps() const override;
  std::unique_ptr<engine::Component> clone() const override {
    return std::make_unique<playerSelection>(*this);
  }

 protected:
  void onEnabled() override;
  void onDisabled() override;
  void onStart() override;
  std::span<const LockedLook> lockedLooks() const override;
  void wear(int index) override;
  void onBackKey() override;

 private:
  enum Stat { kXp, kWin, kSkill };
  StatView stat(Stat which);
  std::array<StatView, 3> allStats();
  // A free outfit's choose button; outfit 3's makes no sound.
  void chooseFree(int index, bool click = true);
};

}  // namespace game
