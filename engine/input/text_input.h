// Typed text as an entry field reads it: the UTF-8 committed since the last frame and the
// backspaces, in the order they came, and the composition an input method is still
// working on (shown by the field, not yet part of it). A backend or a script feeds it
// between frames; Input::beginFrame publishes it, as it does keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextEdit {
  enum class Kind { Insert, Backspace };
  Kind kind = Kind::Insert;
  // Insert: the bytes as they came, not checked; an entry field decodes them and drops
  // what is not text.
  std::string text;
};

class TextInput {
 public:
  // ---- read by an entry field ----
  const std::vector<TextEdit>& edits() const { return edits_; }
  const std::string& composition() const { return composition_; }

  // ---- fed by a backend or a test ----
  void type(std::string_view utf8);
  void backspace();
  // The input method's text in progress; empty once it commits or gives up.
  void compose(std::string_view utf8) { arrivedComposition_.assign(utf8); }

  // An entry field that takes typing asks every frame, saying where it stands (pixels from
  // the bottom-left); between frames the backend keeps the platform's text input (input
  // method, on-screen keyboard) open while it was asked, its candidates beside the field.
  void request(Vec2 fieldMin = Vec2(0.f), Vec2 fieldMax = Vec2(0.f)) {
    requested_ = true;
    fieldMin_ = fieldMin;
    fieldMax_ = fieldMax;
  }
  bool requested() const { return requested_; }
  Vec2 fieldMin() const { return fieldMin_; }
  Vec2 fieldMax() const { return fieldMax_; }

  // Start of a frame: what arrived becomes this frame's, and the request starts afresh.
  void publish();

 private:
  std::vector<TextEdit> edits_, arrived_;
  std::string composition_, arrivedComposition_;
  bool requested_ = false;
  Vec2 fieldMin_{0.f}, fieldMax_{0.f};
};

}  // namespace engine
