#pragma once
// For tests of outputs that replace the user's files (files::OpenStaged):
// the names a run writes under beside its targets, and running a piece of a
// test as an ordinary user, for whom a file's protection counts.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace testsupport {

// The staged file of the output that replaces doel, as a name for the file
// faults ("UIT.TXT.*.TMP").
inline std::string Gestaged(const std::string& doel) { return doel + ".*.TMP"; }

// The files in map that a run made beside its targets and left there: a
// staged file, or an earlier file set aside.
inline std::vector<std::string> Achtergelaten(const std::string& map) {
  static const std::regex eigen(R"(.*\.[A-Z0-9]{6}\.(TMP|OUD))");
  std::vector<std::string> namen;
  std::error_code fout;
  for (const auto& entry : std::filesystem::directory_iterator(map, fout)) {
    const std::string naam = entry.path().filename().string();
    if (std::regex_match(naam, eigen)) namen.push_back(naam);
  }
  return namen;
}

// The user id an unprivileged test runs under when the tests run as root.
inline constexpr uid_t kGewoneGebruiker = 65534;

// Runs werk as an ordinary user: directly when the tests run as one, else in
// a child process that has given up root's rights after being given map,
// where werk makes what it needs. The test fails when werk fails, and is
// skipped where root cannot become an ordinary user or that user cannot
// reach map (a temporary folder of root's own).
inline void AlsGewoneGebruiker(const std::string& map, const std::function<void()>& werk) {
  if (::geteuid() != 0) return werk();
  constexpr int kOnbereikbaar = 77;
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    const bool gewoon = ::chown(map.c_str(), kGewoneGebruiker, kGewoneGebruiker) == 0 && ::setgroups(0, nullptr) == 0 &&
                        ::setgid(kGewoneGebruiker) == 0 && ::setuid(kGewoneGebruiker) == 0 &&
                        ::access(map.c_str(), W_OK | X_OK) == 0;
    if (!gewoon) ::_exit(kOnbereikbaar);
    // Only what fails here counts: the child inherits the failures the test
    // met before.
    const ::testing::TestResult& uitslag = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int eerder = uitslag.total_part_count();
    werk();
    std::fflush(nullptr);
    bool gefaald = false;
    for (int i = eerder; i < uitslag.total_part_count(); ++i) gefaald |= uitslag.GetTestPartResult(i).failed();
    ::_exit(gefaald ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kOnbereikbaar) {
    GTEST_SKIP() << "no ordinary user can work in " << map;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as an ordinary user: see the lines above";
}

}  // namespace testsupport
