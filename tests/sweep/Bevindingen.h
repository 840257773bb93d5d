#pragma once
// The findings of a sweep, told once at its end: the first ones listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sweep {

inline void GeenBevindingen(const std::vector<std::string>& fout) {
  std::string lijst;
  for (size_t i = 0; i < fout.size() && i < 30; ++i) lijst += fout[i] + "\n";
  EXPECT_TRUE(fout.empty()) << fout.size() << " findings, the first ones:\n" << lijst;
}

}  // namespace sweep
