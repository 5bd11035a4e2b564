// One check for the tables of bad data files: the message a case gives starts with the
// problem expected, or is empty where the file is good.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace content {

inline void expectProblem(const std::string& message, const char* expected) {
  if (*expected == 0) {
    EXPECT_EQ(message, "");
  } else {
    EXPECT_EQ(message.rfind(expected, 0), 0u) << message;
  }
}

}  // namespace content
