#include "engine/input/text_input.h"

namespace engine {

void TextInput::type(std::string_view utf8) {
  if (utf8.empty()) return;
  // Chunks typed one after another are one insert, so a code point a backend split
  // between two chunks comes back together.
  if (!arrived_.empty() && arrived_.back().kind == TextEdit::Kind::Insert)
    arrived_.back().text.append(utf8);
  else
    arrived_.push_back({TextEdit::Kind::Insert, std::string(utf8)});
}

void TextInput::backspace() {
  arrived_.push_back({TextEdit::Kind::Backspace, {}});
}

void TextInput::publish() {
  edits_ = std::move(arrived_);
  arrived_.clear();
  composition_ = arrivedComposition_;
  requested_ = false;
}

}  // namespace engine
