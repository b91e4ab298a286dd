// Runs a shell command line and gives back what it printed; the command must exit with 0.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

inline std::string RunForOutput(const std::string& command) {
  FILE* process = popen(command.c_str(), "r");
  EXPECT_NE(process, nullptr) << command;
  if (process == nullptr)
    return {};
  std::string output;
  std::array<char, 4096> buffer{};
  for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), process)) > 0;)
    output.append(buffer.data(), read);
  EXPECT_EQ(pclose(process), 0) << output;
  return output;
}
