#pragma once
// The end of a sweep: how its runs ended, printed, and its findings, of
// which the first ones are shown when there are any.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace sweep {

inline void SluitAf(const std::string& gedaan, const std::map<std::string, int>& uitkomsten,
                    const std::vector<std::string>& fout) {
  std::cout << gedaan << "\n";
  for (const auto& [uitkomst, aantal] : uitkomsten) std::cout << "  " << uitkomst << ": " << aantal << "\n";
  std::string lijst;
  for (size_t i = 0; i < fout.size() && i < 30; ++i) lijst += fout[i] + "\n";
  EXPECT_TRUE(fout.empty()) << fout.size() << " findings, the first ones:\n" << lijst;
}

}  // namespace sweep
