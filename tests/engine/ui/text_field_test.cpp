// Entry fields: typing in whole code points within a limit, the input method's
// composition shown but not typed, and the text handed over on Enter or when the focus
// leaves with it changed, whether the focus came by keys or by a tap.
#include "engine/ui/ui_text_field.h"

#include "engine/ui/ui_focus_system.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;

struct TextFieldTest : test::UiFixture {
  engine::UiTextField* field = nullptr;
  engine::UiButton* ok = nullptr;

  void SetUp() override {
    load([this](engine::Scene& s, engine::GameObject& root) {
      auto& target = root.addComponent<test::StepTarget>(&journal);
      field = &element(s, root, "name", {400, 500}, {480, 60}).addComponent<engine::UiTextField>();
      field->maxLength = 5;
      field->onConfirm.add(target, "say");
      ok = &button(s, root, "ok", {540, 300}, {200, 80}, &target);
    });
  }
  engine::UiFocusSystem& focus() { return scene->system<engine::UiFocusSystem>(); }
  void frame() { engine.frame(1.f / 60); }
  void key(const char* name) {
    input.pressKey(name);
    frame();
    input.releaseKey(name);
    frame();
  }
  void type(std::string_view text) {
    input.text().type(text);
    frame();
  }
};

TEST_F(TextFieldTest, TypingKeepsWholeCodePointsWithinTheLimitAndNothingButText) {
  ASSERT_TRUE(focus().focus(field->gameObject()));
  struct Case {
    const char* typed;
    int backspaces;  // after the typing, in the same frame
    const char* want;
  };
  const Case cases[] = {
      {"Ann", 0, "Ann"},
      {"Zo\xC3\xAB\xF0\x9F\x9A\xA4", 1, "Zo\xC3\xAB"},  // the boat goes, all four bytes
      {"Zo\xC3\xAB", 2, "Z"},
      {"ABCDEFG", 0, "ABCDE"},                                 // five code points at most ...
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 0,  // ... not five bytes
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
      {"A\nB\t\x01\x7F\xFF\xC3(C", 0, "AB(C"},  // controls and broken bytes dropped
      {"", 9, ""},
  };
  for (const Case& c : cases) {
    field->setValue("");
    input.text().type(c.typed);
    for (int i = 0; i < c.backspaces; ++i) input.text().backspace();
    frame();
    EXPECT_EQ(field->value(), c.want) << c.typed;
    EXPECT_EQ(field->text(), c.want) << "shown as typed";
  }
  EXPECT_TRUE(input.text().requested());  // the platform's text input stays open meanwhile,
  EXPECT_EQ(input.text().fieldMin(), Vec2(400.f, 500.f));  // its candidates by the field
  EXPECT_EQ(input.text().fieldMax(), Vec2(880.f, 560.f));
  key("down");
  EXPECT_FALSE(field->editing());
  EXPECT_FALSE(input.text().requested());
}

TEST_F(TextFieldTest, TheCompositionShowsAfterTheTextUntilTheInputMethodCommits) {
  ASSERT_TRUE(focus().focus(field->gameObject()));
  type("Ai");
  input.text().compose("\xE3\x81\x8B");  // "か" being composed
  input.text().backspace();              // the input method's own
  frame();
  EXPECT_EQ(field->value(), "Ai");
  EXPECT_EQ(field->text(), "Ai\xE3\x81\x8B");
  input.text().compose("");
  type("\xE6\x84\x9B");  // committed as "愛"
  EXPECT_EQ(field->value(), "Ai\xE6\x84\x9B");
  EXPECT_EQ(field->text(), field->value());
}

TEST_F(TextFieldTest, EnterConfirmsAndLeavingConfirmsOnlyAChange) {
  key("down");  // shows the focus on the first element: the field
  ASSERT_TRUE(field->editing());
  EXPECT_TRUE(field->caretShown());
  const std::vector<engine::DrawItem> items = canvas->collect();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const engine::DrawItem& i) {
    return i.graphic == field && i.caret;
  }));
  type("Ann");
  input.text().type(" ");  // a space is typed, and presses nothing
  key("space");
  key("return");
  EXPECT_EQ(journal, (test::Journal{"say Ann "}));
  key("down");  // unchanged since Enter: no second hand-over
  EXPECT_EQ(focus().focused(), &ok->gameObject());
  EXPECT_EQ(journal.size(), 1u);
  key("up");
  type("e");
  key("tab");
  EXPECT_EQ(journal, (test::Journal{"say Ann ", "say Ann e"}));
}

TEST_F(TextFieldTest, ATapFocusesTheFieldAndATapElsewhereOrHidingItHandsTheTextOver) {
  tap({600, 530});
  ASSERT_TRUE(field->editing());
  EXPECT_FALSE(focus().shown());  // a finger's focus shows the caret, no outline
  type("Bo");
  tap({100, 100});
  EXPECT_EQ(journal, (test::Journal{"say Bo"}));
  EXPECT_FALSE(field->editing());
  EXPECT_EQ(focus().focused(), nullptr);

  tap({600, 530});
  type("b");
  field->gameObject().setActive(false);  // the panel moves on with the field in use
  frame();
  EXPECT_EQ(journal.back(), "say Bob");
  EXPECT_FALSE(field->editing());
}

// A field that asks for its text at once takes the typing whenever its panel comes on
// view, with or without the outline, and a covered field never does.
TEST_F(TextFieldTest, AFieldThatAsksAtOnceTakesTheTypingWhenItComesOnView) {
  field->focusWhenShown = true;
  engine::GameObject& panel =
      scene->createObject("panel", &field->gameObject().transform().parent()->gameObject());
  field->gameObject().transform().setParent(&panel.transform());
  panel.setActive(false);
  frame();
  EXPECT_FALSE(field->editing());
  panel.setActive(true);
  frame();
  ASSERT_TRUE(field->editing());
  EXPECT_FALSE(focus().shown()) << "a finger's user sees the caret, no outline";
  type("Ann");
  EXPECT_EQ(field->value(), "Ann");
  key("return");
  EXPECT_EQ(journal, (test::Journal{"say Ann"})) << "Enter keeps it, outline or not";

  panel.setActive(false);
  frame();
  EXPECT_FALSE(field->editing());
  field->interactable = false;
  panel.setActive(true);
  frame();
  EXPECT_FALSE(field->editing()) << "a field that cannot be typed into waits";
}

}  // namespace
