// The rider garage's buttons, one step per stat and outfit, and its table of public steps.
#include "game/garage/player_selection.h"

namespace game {

// The header describes a StatView as pointers into the component's own fields, so the temporary
// made here still reaches the live texts and images, and nothing has to be copied back afterwards.
void playerSelection::XpBars() {
  drawStatBars(stat(kXp));
}
void playerSelection::WinBars() {
  drawStatBars(stat(kWin));
}
void playerSelection::SkillBars() {
  drawStatBars(stat(kSkill));
}
// The pressed stat is passed first and the full set of three beside it, so the shared panel code
// can reach the other two stats as well. The three purchase steps use the same pairing.
void playerSelection::watchVideoXP() {
  watchStatVideo(stat(kXp), allStats());
}
void playerSelection::watchVideoWin() {
  watchStatVideo(stat(kWin), allStats());
}
void playerSelection::watchVideoSkill() {
  watchStatVideo(stat(kSkill), allStats());
}
// The result is true or false, and the line "purchase" is logged only on true. The Win and Skill
// steps drop the result, so nothing is logged here for them.
void playerSelection::purchaseXp() {
  if (buyStat(stat(kXp), allStats())) debugLog("purchase");
}
void playerSelection::purchaseWin() {
  buyStat(stat(kWin), allStats());
}
void playerSelection::purchaseSkill() {
  buyStat(stat(kSkill), allStats());
}

// Locked outfits go through a colour instead of an index. The free steps below pass 1, 2, 3, 4, 6
// and 8, which leaves 0, 5, 7 and 9 of the ten to the four locked ones.
void playerSelection::gangster01Text() {
  chooseLocked(LookColour::blue);
}
// The number in a step's name is not its index: this one passes 1, biker09Text passes 6 and
// red11Text passes 8. Change an index by the argument, not by the name.
void playerSelection::yellow02Text() {
  chooseFree(1);
}
void playerSelection::lightblue03Text() {
  chooseFree(2);
}
void playerSelection::grayblack04Text() {
  chooseFree(3, false);
}
void playerSelection::gangster05Text() {
  chooseFree(4);
}
void playerSelection::biker08Text() {
  chooseLocked(LookColour::grey);
}
void playerSelection::biker09Text() {
  chooseFree(6);
}
void playerSelection::biker10Text() {
  chooseLocked(LookColour::black);
}
// Pop-ups are closed before the outfit is chosen, which no other choose step here does itself.
// Despite its name this is the free outfit 8; LookColour::red belongs to biker12Text.
void playerSelection::red11Text() {
  closeAllPopUps();
  chooseFree(8);
}
void playerSelection::biker12Text() {
  chooseLocked(LookColour::red);
}
void playerSelection::watchVideogb() {
  watchVideoFor(LookColour::blue);
}
// The one video step that hands over two words of its own; the other three pass only the colour.
void playerSelection::watchVideogrey() {
  watchVideoFor(LookColour::grey, "unlocked", "decrease");
}
// Step names and colours differ: the "yg" steps act on black, the "Green" steps on red and the
// "gb" steps on blue. The video and purchase steps of one outfit must keep the same colour as its
// choose step.
void playerSelection::watchVideoyg() {
  watchVideoFor(LookColour::black);
}
void playerSelection::watchVideoGreen() {
  watchVideoFor(LookColour::red);
}
void playerSelection::purcahseGb() {
  buyLocked(LookColour::blue);
}
void playerSelection::purcahseGrey() {
  buyLocked(LookColour::grey);
}
void playerSelection::purcahseYg() {
  buyLocked(LookColour::black);
}
void playerSelection::purcahseGreen() {
  buyLocked(LookColour::red);
}

// Maps each public step's name to its method, so a step can be found by its text. The spelling has
// to stay exactly as the callers use it, odd names included. updateBarsAndPrices, updateCostume
// and check are public too but are not listed, so they cannot be reached through this table.
const engine::StepTable& playerSelection::steps() const {
  using P = playerSelection;
  // Built on the first call and shared by all instances, which works because it holds member
  // pointers and no object. The pop-up, close and cash-short entries name methods inherited from
  // the base panel.
  static const engine::StepTable table = engine::StepTable::of<P>()
                                             .add("XpBars", &P::XpBars)
                                             .add("WinBars", &P::WinBars)
                                             .add("SkillBars", &P::SkillBars)
                                             .add("watchVideoXP", &P::watchVideoXP)
                                             .add("watchVideoWin", &P::watchVideoWin)
                                             .add("watchVideoSkill", &P::watchVideoSkill)
                                             .add("purchaseXp", &P::purchaseXp)
                                             .add("purchaseWin", &P::purchaseWin)
                                             .add("purchaseSkill", &P::purchaseSkill)
                                             .add("gangster01Text", &P::gangster01Text)
                                             .add("yellow02Text", &P::yellow02Text)
                                             .add("lightblue03Text", &P::lightblue03Text)
                                             .add("grayblack04Text", &P::grayblack04Text)
                                             .add("gangster05Text", &P::gangster05Text)
                                             .add("biker08Text", &P::biker08Text)
                                             .add("biker09Text", &P::biker09Text)
                                             .add("biker10Text", &P::biker10Text)
                                             .add("red11Text", &P::red11Text)
                                             .add("biker12Text", &P::biker12Text)
                                             .add("watchVideogb", &P::watchVideogb)
                                             .add("watchVideogrey", &P::watchVideogrey)
                                             .add("watchVideoyg", &P::watchVideoyg)
                                             .add("watchVideoGreen", &P::watchVideoGreen)
                                             .add("purcahseGb", &P::purcahseGb)
                                             .add("purcahseGrey", &P::purcahseGrey)
                                             .add("purcahseYg", &P::purcahseYg)
                                             .add("purcahseGreen", &P::purcahseGreen)
                                             .add("RedPopUpOpen", &P::RedPopUpOpen)
                                             .add("bluePopUpOpen", &P::bluePopUpOpen)
                                             .add("blackPopUpOpen", &P::blackPopUpOpen)
                                             .add("greyPopUpOpen", &P::greyPopUpOpen)
                                             .add("openUpgrades", &P::openUpgrades)
                                             .add("closeUpgrades", &P::closeUpgrades)
                                             .add("nextBtn", &P::nextBtn)
                                             .add("backBtn", &P::backBtn)
                                             .add("close", &P::close)
                                             .add("cashShortPanelOpen", &P::cashShortPanelOpen)
                                             .add("cashShortPanelClose", &P::cashShortPanelClose);
  return table;
}

}  // namespace game
