/*
 * Supplies the building blocks of the garage screens, from single labels and buttons up to whole
 * dialogs. Nearly everything rests on two helpers: `centred` places a rectangle by its middle and
 * `stretched` fills the parent. The larger builders also write the objects they make into the
 * GaragePanel they are given, so the panel can show, hide and fill them later. What opens on
 * demand is built complete and then switched off. growsWithUiScale runs afterwards and tells the
 * finished elements apart by their anchors and components.
 */
#include "content/scenes/garage_ui.h"

#include "content/files/game_texts.h"
#include "content/scenes/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace content::garage_ui {
namespace {

using Skin = content::UiImage;
using LookColour = game::LookColour;

// A pale tint at 45 % opacity sets the back fill apart from the front one.
constexpr Vec4 kBarBack{0.55f, 0.9f, 1.f, 0.45f};
constexpr Vec4 kLockColour{0.f, 0.f, 0.f, 0.6f};
// Shared by the stats and the pop-ups of locked looks, as both get their button pairs from
// statButtons.
constexpr Vec2 kStatButton{132.f, 62.f};

engine::GameObject& stretched(engine::Scene& scene, std::string name, engine::GameObject* parent,
                              float inset = 0.f) {
  engine::GameObject& o = scene.createObject(std::move(name), parent);
  o.addComponent<engine::UiRect>().stretch(inset);
  return o;
}

// Gives the object a flat colour without a skin picture. The image is returned so that callers can
// stop it from catching touches.
engine::UiImage& plain(engine::GameObject& o, Vec4 colour) {
  auto& image = o.addComponent<engine::UiImage>();
  image.color = colour;
  return image;
}

// A button's small caption over its value ("VIDEO" over the count, "BUY" over the price).
engine::UiText& captionAndValue(engine::Scene& scene, engine::GameObject& button,
                                std::string_view caption, std::string_view valueName) {
  label(scene, "Caption", &button, {0.5f, 1.f}, {0.f, -15.f}, {kStatButton.x, 20.f}, caption, 15,
        {1.f, 0.95f, 0.85f, 1.f}, true);
  return label(scene, std::string(valueName), &button, {0.5f, 0.f}, {0.f, 22.f},
               {kStatButton.x, 32.f}, "0", 24, kWhite, true);
}

// References straight into one GaragePanel: assigning to a field here changes the panel, and the
// struct must not outlive it.
struct LookFields {
  game::GaragePanel::ObjectRef& pop;
  game::GaragePanel::ObjectRef& lock;
  game::TextRef& video;
  game::TextRef& price;
  int& cost;
};

// Picks the panel's members for one colour, so lockedLook needs no branch per colour. Grey leaves
// the switch and is served by the return at the end, which also takes any value without a case. A
// new colour needs its case here and in colourName, or it would overwrite grey's members.
LookFields fieldsFor(game::GaragePanel& g, LookColour colour) {
  switch (colour) {
    case LookColour::red:
      return {g.redPop, g.redLock, g.redVideoText, g.redPriceText, g.redTextPrice};
    case LookColour::black:
      return {g.blackPop, g.blackLock, g.blackVideoText, g.blackPriceText, g.blackTextPrice};
    case LookColour::blue:
      return {g.bluePop, g.blueLock, g.blueVideoText, g.bluePriceText, g.BlueTextPrice};
    case LookColour::grey:
      break;
  }
  return {g.greyPop, g.greyLock, g.greyVideoText, g.greyPriceText, g.GreyTExtPrice};
}

// The prefix of the object names of a locked look: red gives "redLock", "redPop", "redVideoText"
// and "redPriceText".
std::string colourName(LookColour colour) {
  switch (colour) {
    case LookColour::red:
      return "red";
    case LookColour::black:
      return "black";
    case LookColour::blue:
      return "blue";
    case LookColour::grey:
      break;
  }
  return "grey";
}

}  // namespace

// With the pivot in the middle, `offset` runs from the anchor to the element's centre, not to an
// edge. The cash badge, anchored top right at (-150, -44) and sized 260 x 60, thus reaches from
// 280 to 20 left of the window's edge.
engine::GameObject& centred(engine::Scene& scene, std::string name, engine::GameObject* parent,
                            Vec2 anchor, Vec2 offset, Vec2 size) {
  engine::GameObject& o = scene.createObject(std::move(name), parent);
  auto& rect = o.addComponent<engine::UiRect>();
  rect.pinTo(anchor, offset, size);
  // Set after pinTo so that this pivot is the one that stays.
  rect.pivot = {0.5f, 0.5f};
  return o;
}

// Makes a button that does nothing yet; the caller adds the click.
engine::UiButton& plainButton(engine::Scene& scene, std::string name, engine::GameObject* parent,
                              Vec2 anchor, Vec2 offset, Vec2 size, std::string_view text) {
  engine::GameObject& o = centred(scene, std::move(name), parent, anchor, offset, size);
  skinPicture(o, Skin::ButtonNormal);
  auto& button = o.addComponent<engine::UiButton>();
  // An empty text makes no "Text" child, which leaves room for callers such as statButtons to put
  // in their own captions.
  if (!text.empty()) {
    engine::GameObject& words = stretched(scene, "Text", &o);
    // The height picks the letter size: a button 64 high gets 26, one 54 high gets 21.
    caption(words, text, size.y >= 60.f ? 26 : 21, kWhite, true);
  }
  return button;
}

engine::GameObject& box(engine::Scene& scene, std::string name, engine::GameObject* parent,
                        Vec2 anchor, Vec2 offset, Vec2 size) {
  engine::GameObject& o = centred(scene, std::move(name), parent, anchor, offset, size);
  skinPicture(o, Skin::Panel);
  return o;
}

engine::UiText& label(engine::Scene& scene, std::string name, engine::GameObject* parent,
                      Vec2 anchor, Vec2 offset, Vec2 size, std::string_view text, int fontSize,
                      Vec4 colour, bool bold, engine::TextAlignment align) {
  engine::GameObject& o = centred(scene, std::move(name), parent, anchor, offset, size);
  engine::UiText& t = caption(o, text, fontSize, colour, bold);
  // Comes after caption, so the alignment asked for is the one that holds.
  t.alignment = align;
  return t;
}

// A dimmed layer over the whole parent. Being stretched and having an image is what marks it as a
// shade for growsWithUiScale.
engine::GameObject& shade(engine::Scene& scene, std::string name, engine::GameObject* parent) {
  engine::GameObject& o = stretched(scene, std::move(name), parent);
  plain(o, kDim);
  return o;
}

// `step` serves twice, as the object's name and as the name of the step called on `target`.
// Renaming the object here would therefore also change what the click does.
engine::UiButton& stepButton(engine::Scene& scene, std::string_view step,
                             engine::GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                             std::string_view text, engine::Component& target) {
  engine::UiButton& button =
      plainButton(scene, std::string(step), parent, anchor, offset, size, text);
  button.onClick.add(target, std::string(step));
  return button;
}

// Like stepButton, but with an arrow picture instead of words, and always placed from the parent's
// middle.
engine::UiButton& arrowButton(engine::Scene& scene, std::string_view step,
                              engine::GameObject* parent, Vec2 offset, bool pointsRight,
                              engine::Component& target, float size) {
  engine::GameObject& o =
      centred(scene, std::string(step), parent, {0.5f, 0.5f}, offset, {size, size});
  skinPicture(o, pointsRight ? Skin::ArrowRight : Skin::ArrowLeft);
  auto& button = o.addComponent<engine::UiButton>();
  button.onClick.add(target, std::string(step));
  return button;
}

// Two fills in one frame, each cut horizontally by its own amount. Neither catches touches.
Bar statBar(engine::Scene& scene, std::string_view frontName, std::string_view backName,
            engine::GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  engine::GameObject& frame = centred(scene, "Bar", parent, anchor, offset, size);
  skinPicture(frame, Skin::BarFrame);
  Bar bar;
  // The back fill is created first, which makes the front one the later child of the frame.
  for (auto [name, out] : {std::pair{backName, &bar.back}, std::pair{frontName, &bar.front}}) {
    engine::GameObject& fill = stretched(scene, std::string(name), &frame);
    skinPicture(fill, Skin::BarFill);
    *out = fill.getComponent<engine::UiImage>();
    (*out)->fillMethod = engine::FillMethod::Horizontal;
    (*out)->catchesTouches = false;
  }
  bar.back->color = kBarBack;
  return bar;
}

// Makes the watch and buy buttons side by side, with `at` as the point midway between them,
// counted from the parent's top left corner. The returned texts are the two values, not the
// captions.
StatButtons statButtons(engine::Scene& scene, engine::GameObject* parent, Vec2 at,
                        const StatNames& names, engine::Component& target) {
  StatButtons out;
  // Half a button plus 6, or 72: around x 155 the buttons centre on 83 and 227, with 12 between
  // them.
  const Vec2 half{kStatButton.x * 0.5f + 6.f, 0.f};
  engine::UiButton& video =
      stepButton(scene, names.watchStep, parent, {0.f, 1.f}, at - half, kStatButton, "", target);
  out.video =
      &captionAndValue(scene, video.gameObject(), gameText("garage.video"), names.videoText);
  engine::UiButton& buy =
      stepButton(scene, names.buyStep, parent, {0.f, 1.f}, at + half, kStatButton, "", target);
  out.price = &captionAndValue(scene, buy.gameObject(), gameText("garage.buy"), names.priceText);
  return out;
}

// Builds a choice out of a dark plate, a colour chip with a stripe, and a name. The plate carries
// the button and its click.
engine::UiButton& swatch(engine::Scene& scene, std::string_view chooseStep,
                         engine::GameObject* parent, Vec2 offset, Vec2 size, Vec4 base, Vec4 trim,
                         std::string_view name, engine::Component& target) {
  engine::GameObject& o = centred(scene, std::string(chooseStep), parent, {0.f, 1.f}, offset, size);
  plain(o, {0.07f, 0.13f, 0.22f, 0.95f});
  auto& button = o.addComponent<engine::UiButton>();
  button.onClick.add(target, std::string(chooseStep));
  // Leaves 6 above and below: a swatch 54 high has a chip of 42, centred 27 from the left edge.
  const float chip = size.y - 12.f;
  engine::GameObject& colour =
      centred(scene, "Chip", &o, {0.f, 0.5f}, {6.f + chip * 0.5f, 0.f}, {chip, chip});
  // Chip and stripe let touches through, so a press on them still reaches the button on the plate.
  plain(colour, base).catchesTouches = false;
  engine::GameObject& stripe =
      centred(scene, "Stripe", &colour, {0.5f, 0.5f}, {0.f, 0.f}, {chip, chip * 0.28f});
  plain(stripe, trim).catchesTouches = false;
  // The name begins 14 after the chip's width. For a swatch 268 wide with a chip of 42 it starts
  // at 56, is 208 wide and ends at 264, just inside the plate.
  label(scene, "lookName", &o, {0.f, 0.5f}, {chip + 14.f + (size.x - chip - 18.f) * 0.5f, 0.f},
        {size.x - chip - 18.f, size.y}, name, 18, kWhite, true, engine::TextAlignment::MiddleLeft);
  return button;
}

// Adds the lock over a swatch and the pop-up that offers its two ways to open it, and records both
// in the garage. The pop-up has a parent of its own so that it can stand beside the swatch's box.
// If the swatch has no chip, the lock covers the whole swatch.
void lockedLook(engine::Scene& scene, game::GaragePanel& garage, const LockedLookNames& names,
                engine::UiButton& swatchButton, engine::GameObject* popParent, Vec2 popAnchor,
                Vec2 popOffset) {
  const LookFields fields = fieldsFor(garage, names.colour);
  const std::string colour = colourName(names.colour);
  engine::GameObject& swatchObject = swatchButton.gameObject();
  // Over the swatch's colour chip, which still shows through.
  engine::GameObject* chip = swatchObject.transform().find("Chip")
                                 ? &swatchObject.transform().find("Chip")->gameObject()
                                 : &swatchObject;
  engine::GameObject& lock = stretched(scene, colour + "Lock", chip);
  // The dark layer catches no touches, so the swatch beneath can still be pressed while locked.
  plain(lock, kLockColour).catchesTouches = false;
  caption(stretched(scene, "Text", &lock), gameText("garage.lock"), 13, kGold, true);
  fields.lock = &lock;
  // Only the number is stored here; the label on the buy button reads "0" until the panel writes
  // the price.
  fields.cost = names.price;

  engine::GameObject& pop =
      box(scene, colour + "Pop", popParent, popAnchor, popOffset, {310.f, 170.f});
  label(scene, "Title", &pop, {0.5f, 1.f}, {0.f, -26.f}, {290.f, 30.f}, gameText(names.title), 22,
        kGold, true);
  label(scene, "Hint", &pop, {0.5f, 1.f}, {0.f, -54.f}, {290.f, 24.f},
        gameText("garage.locked_hint"), 15, kPale);
  // The pop-up is 310 wide, so x 155 centres the pair in it.
  const StatButtons buttons = statButtons(
      scene, &pop, {155.f, -122.f},
      {names.watchStep, names.buyStep, colour + "VideoText", colour + "PriceText"}, garage);
  fields.video = buttons.video;
  fields.price = buttons.price;
  // Hidden from the start; the panel opens it through the reference stored on the next line.
  pop.setActive(false);
  fields.pop = &pop;
}

void lookButton(engine::Scene& scene, game::GaragePanel& garage, const LookChoice& look,
                engine::GameObject* box, Vec2 offset, Vec2 size, Vec4 base, Vec4 trim,
                engine::GameObject* popParent, Vec2 popAnchor, Vec2 popOffset) {
  engine::UiButton& button =
      swatch(scene, look.chooseStep, box, offset, size, base, trim, gameText(look.name), garage);
  // The pop-up's parent, anchor and offset matter only for a locked look; an open one ignores
  // them.
  if (look.locked) lockedLook(scene, garage, look.lock, button, popParent, popAnchor, popOffset);
}

void cashBadge(engine::Scene& scene, game::GaragePanel& garage, engine::GameObject* parent) {
  engine::GameObject& badge =
      box(scene, "Cash", parent, {1.f, 1.f}, {-150.f, -44.f}, {260.f, 60.f});
  label(scene, "Coin", &badge, {0.f, 0.5f}, {42.f, 0.f}, {60.f, 40.f}, gameText("garage.cash"), 16,
        kGold, true);
  // Shows "0" until the panel writes the player's cash through this pointer.
  garage.cashText = &label(scene, "cashText", &badge, {1.f, 0.5f}, {-92.f, 0.f}, {160.f, 44.f}, "0",
                           28, kWhite, true, engine::TextAlignment::MiddleRight);
}

// Builds the two message boxes, cash short and no video, each on its own shade and switched off.
// The garage receives the shades, so showing one also dims the screen behind it.
void dialogs(engine::Scene& scene, game::GaragePanel& garage, engine::GameObject* parent) {
  // Cash short: its OK closes the offer panel and the dialog with it.
  engine::GameObject& shortDialog = shade(scene, "cashShortDialog", parent);
  engine::GameObject& shortBox =
      box(scene, "Box", &shortDialog, {0.5f, 0.5f}, {0.f, 0.f}, {560.f, 280.f});
  label(scene, "Title", &shortBox, {0.5f, 1.f}, {0.f, -40.f}, {520.f, 40.f},
        gameText("garage.cash_short"), 30, kGold, true);
  label(scene, "Message", &shortBox, {0.5f, 1.f}, {0.f, -100.f}, {500.f, 60.f},
        gameText("garage.cash_short.message"), 19, kPale);
  stepButton(scene, "cashShortPanelOpen", &shortBox, {0.5f, 0.f}, {-120.f, 56.f}, {210.f, 64.f},
             gameText("garage.cash_short.more"), garage);
  engine::UiButton& ok = stepButton(scene, "cashShortPanelClose", &shortBox, {0.5f, 0.f},
                                    {120.f, 56.f}, {210.f, 64.f}, gameText("garage.ok"), garage);
  // A second action on the same click: the first calls the garage's step, this one hides the whole
  // dialog.
  ok.onClick.add(shortDialog, "setActive", false);
  // Placed at the message's own spot and slightly larger, 520 x 70 against 500 x 60, with an
  // opaque ground, so it covers the message while open.
  engine::GameObject& offer =
      centred(scene, "cashShortPanel", &shortBox, {0.5f, 1.f}, {0.f, -100.f}, {520.f, 70.f});
  plain(offer, {0.06f, 0.12f, 0.2f, 1.f});
  caption(stretched(scene, "Text", &offer), gameText("garage.cash_short.offer"), 19, kWhite);
  // Switched off separately from the dialog, so the dialog first appears without the offer.
  offer.setActive(false);
  shortDialog.setActive(false);
  garage.cashShortDialog = &shortDialog;
  garage.cashShortPanel = &offer;

  engine::GameObject& videoError = shade(scene, "videoErrorPanel", parent);
  engine::GameObject& errorBox =
      box(scene, "Box", &videoError, {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 240.f});
  label(scene, "Message", &errorBox, {0.5f, 1.f}, {0.f, -70.f}, {480.f, 80.f},
        gameText("garage.no_video"), 21, kWhite);
  stepButton(scene, "close", &errorBox, {0.5f, 0.f}, {0.f, 52.f}, {200.f, 64.f},
             gameText("garage.ok"), garage);
  videoError.setActive(false);
  garage.videoErrorPanel = &videoError;
}

// Returned switched off; the caller stores it, and the garage links show it just before they load
// the menu.
engine::GameObject& loadingCover(engine::Scene& scene, engine::GameObject* parent) {
  engine::GameObject& cover = stretched(scene, "loading", parent);
  plain(cover, {0.03f, 0.06f, 0.11f, 0.94f});
  label(scene, "Text", &cover, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 80.f}, gameText("garage.loading"),
        44, kWhite, true);
  cover.setActive(false);
  return cover;
}

// Sets the growth of each direct child that has a rectangle. Only children present at the time of
// the call are reached, so it belongs after the page is built.
void growsWithUiScale(engine::GameObject& page, PageGrowth growth) {
  engine::Transform& t = page.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& child = t.child(i).gameObject();
    const auto* rect = child.getComponent<engine::UiRect>();
    if (!rect) continue;
    // Anchors that differ mean a stretched element, which already follows its parent's size.
    if (rect->anchorMin != rect->anchorMax) {
      // A shade over the page (a dialog, the upgrade panel, the loading cover): its boxes
      // grow from the middle. A page of its own is left to its own call.
      if (!child.getComponent<engine::UiImage>()) continue;
      engine::Transform& shadeT = child.transform();
      for (int j = 0; j < shadeT.childCount(); ++j) {
        engine::GameObject& box = shadeT.child(j).gameObject();
        // Each box may grow only as far as the window has room for its size.
        if (const auto* boxRect = box.getComponent<engine::UiRect>())
          content::growsWithUiScale(box, fitsWindowUpTo(boxRect->sizeOffset));
      }
      continue;
    }
    // A button anchored to the bottom edge belongs to the foot row, which has less room and so
    // takes the smaller factor. The exact comparison works because such anchors are given as a
    // plain 0.
    const bool foot = rect->anchorMin.y == 0.f && child.getComponent<engine::UiButton>();
    // The prefix is needed: inside garage_ui the bare name would find this function first and not
    // the one for a single element.
    content::growsWithUiScale(child, foot ? growth.foot : growth.panels);
  }
}

}  // namespace content::garage_ui
