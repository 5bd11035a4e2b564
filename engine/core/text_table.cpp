/*
 * Looks up texts by key and fills their numbered places; a missing key or a place without a value
 * comes back as written.
 */
#include "engine/core/text_table.h"

#include <vector>

#include "engine/core/services.h"

namespace engine {

void TextTable::set(std::string key, std::string text) {
  entries_.insert_or_assign(std::move(key), std::move(text));
}

std::string TextTable::text(std::string_view key) const {
  // The map's transparent std::less<> lets the view be searched for without building a string.
  const auto found = entries_.find(key);
  return found == entries_.end() ? std::string(key) : found->second;
}

std::string textOf(const Services& services, std::string_view key) {
  const TextTable* table = services.get<TextTable>();
  return table ? table->text(key) : std::string(key);
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> list(values);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // "{N}" with N a single digit 1..9 naming a value given.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      // "{2}" gives n = 1; with only one value given, the test below fails and the place is copied
      // character by character.
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < list.size()) {
        out += list[n];
        // The loop's own ++i makes the third step; inserted values are not scanned for places.
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace engine
