#pragma once
// For tests of outputs that replace the user's files (files::OpenStaged):
// the names a run writes under beside its targets, and running a piece of a
// test as an ordinary user, for whom a file's protection counts, or where
// /proc is not mounted.
#include <gtest/gtest.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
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

// Runs werk in a child process made ready by bereid, which answers false
// where it cannot make it so: the test is then skipped for the reason given.
// The test fails when werk fails.
inline void InKind(const std::function<bool()>& bereid, const std::string& anders, const std::function<void()>& werk) {
  constexpr int kNietMogelijk = 77;
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    if (!bereid()) ::_exit(kNietMogelijk);
    // Only what fails here counts: the child inherits the failures the test
    // met before.
    const ::testing::TestResult& uitslag = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int eerder = uitslag.total_part_count();
    // Nothing may leave the child but its exit: the rest of the tests run
    // in the parent.
    try {
      werk();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "in the child process: " << e.what();
    }
    std::fflush(nullptr);
    bool gefaald = false;
    for (int i = eerder; i < uitslag.total_part_count(); ++i) gefaald |= uitslag.GetTestPartResult(i).failed();
    ::_exit(gefaald ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNietMogelijk) GTEST_SKIP() << anders;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "in the child process: see the lines above";
}

// Runs werk as an ordinary user: directly when the tests run as one, else in
// a child process that has given up root's rights after being given map,
// where werk makes what it needs. Skipped where root cannot become an
// ordinary user or that user cannot reach map (a temporary folder of root's
// own).
inline void AlsGewoneGebruiker(const std::string& map, const std::function<void()>& werk) {
  if (::geteuid() != 0) return werk();
  InKind(
      [&] {
        return ::chown(map.c_str(), kGewoneGebruiker, kGewoneGebruiker) == 0 && ::setgroups(0, nullptr) == 0 &&
               ::setgid(kGewoneGebruiker) == 0 && ::setuid(kGewoneGebruiker) == 0 &&
               ::access(map.c_str(), W_OK | X_OK) == 0;
      },
      "no ordinary user can work in " + map, werk);
}

// Runs werk in a child process that sees no /proc: a mount namespace of its
// own, with an empty folder mounted over /proc. Skipped where the tests may
// not make one (they do not run as root).
inline void ZonderProc(const std::function<void()>& werk) {
  InKind(
      [] {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("leeg", "/proc", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=4k") == 0 &&
               ::access("/proc/self", F_OK) != 0;
      },
      "no mount namespace without /proc can be made here", werk);
}

}  // namespace testsupport
