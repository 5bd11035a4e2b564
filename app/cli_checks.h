// Checks of command-line values that CLI11 does not have ready-made: a value that may not be
// empty, a seed that must fit its 64 bits, and membership of one of the game's vocabularies.
// Each names what it takes in --help and refuses a bad value in one line.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Refuses "" (an empty value would silently mean "the default" otherwise).
CLI::Validator nonEmpty();
// A whole number from 0 to 2^64 - 1, written in digits: "-1" or 2^64 would otherwise wrap.
CLI::Validator seedNumber();

// The names of a vocabulary, for CLI::IsMember.
template <typename Names>
std::vector<std::string> nameList(const Names& names) {
  return {names.begin(), names.end()};
}

}  // namespace app
