/*
 * Builds CLI11 validators, whose functions return an empty string to accept a value and a message
 * to refuse it.
 */
#include "app/cli_checks.h"

#include <charconv>
#include <cstdint>

namespace app {

CLI::Validator nonEmpty() {
  return CLI::Validator(
      [](std::string& value) { return value.empty() ? std::string("an empty value") : ""; }, "",
      "not empty");
}

CLI::Validator seedNumber() {
  return CLI::Validator(
      [](std::string& value) {
        std::uint64_t seed = 0;
        const char* end = value.data() + value.size();
        // Parsing stops at the first non-digit: "12x" yields 12 without an error, and only the
        // comparison with the end refuses it.
        const auto [stop, error] = std::from_chars(value.data(), end, seed);
        if (value.empty() || error != std::errc() || stop != end)
          return "Value " + value + " not in range 0 to 18446744073709551615";
        return std::string();
      },
      "UINT in [0 - 18446744073709551615]", "seed");
}

}  // namespace app
