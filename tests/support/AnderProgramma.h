#pragma once
// Another copy of the program in the same program directory: a child process
// with the state of this one at the fork. It runs `werk`, tells what it did
// through a pipe (one line), and then waits for a byte on a second pipe, so
// that it holds what it opened until it is told to end or is killed. Told
// to end, it runs `bijEinde` first (Afsluiten, say).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/forms/End.h"

namespace testsupport {

class AnderProgramma {
 public:
  explicit AnderProgramma(const std::function<std::string()>& werk, const std::function<void()>& bijEinde = {}) {
    int uit[2];
    int in[2];
    if (::pipe(uit) != 0 || ::pipe(in) != 0) ADD_FAILURE() << "no pipe";
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(uit[0]);
      ::close(in[1]);
      const std::string verslag = werk() + "\n";
      if (::write(uit[1], verslag.data(), verslag.size()) < 0) ::_exit(2);
      char c;
      while (::read(in[0], &c, 1) < 0) {
      }
      try {
        if (bijEinde) bijEinde();
      } catch (const forms::ProgramEnd&) {
      }
      ::_exit(0);
    }
    ::close(uit[1]);
    ::close(in[0]);
    uit_ = uit[0];
    in_ = in[1];
  }
  ~AnderProgramma() {
    if (pid_ > 0) Stop();
  }

  // What the program did, once it has done it.
  std::string Verslag() {
    std::string verslag;
    char c;
    while (::read(uit_, &c, 1) == 1 && c != '\n') verslag += c;
    return verslag;
  }
  // Ends the program normally, and waits until it has.
  void Stop() {
    if (::write(in_, "x", 1) < 0) ADD_FAILURE() << "the other program could not be told to end";
    wacht();
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    wacht();
  }

 private:
  void wacht() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    ::close(uit_);
    ::close(in_);
  }

  pid_t pid_ = -1;
  int uit_ = -1;
  int in_ = -1;
};

}  // namespace testsupport
