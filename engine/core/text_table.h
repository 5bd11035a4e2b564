// The texts the player reads, by key: one table of UTF-8 strings that content reads from the
// game's texts file and hands to the engine as a service. The game asks for a text by key
// and never holds the wording itself, so a translation is a file, not a build.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Services;

class TextTable {
 public:
  // Adds or replaces the text of `key`.
  void set(std::string key, std::string text);
  bool has(std::string_view key) const { return entries_.find(key) != entries_.end(); }
  // The text of `key`. A key the table lacks reads as the key itself: a missing text shows
  // on screen as its key (which a tester can report) instead of stopping the game.
  std::string text(std::string_view key) const;
  const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

// The text of `key` in the table among `services`; the key itself without a table.
std::string textOf(const Services& services, std::string_view key);

// `pattern` with "{1}", "{2}" ... replaced by the values in order, so a translation may
// put the numbers where its grammar wants them. A place without a value stays as written.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace engine
