#pragma once
// A test with the headless user installed, and with every window closed
// afterwards, so that each test starts without loaded windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/End.h"
#include "platform/headless/HeadlessBackend.h"

namespace testsupport {

// What the test windows' handlers did, in order.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> entries;
  return entries;
}
inline void Note(const std::string& entry) { Log().push_back(entry); }

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    forms::SetBackend(&backend);
    Log().clear();
  }
  ~HeadlessTest() override {
    forms::UnloadAll();
    forms::SetBackend(nullptr);
  }

  headless::HeadlessBackend backend;
};

}  // namespace testsupport
