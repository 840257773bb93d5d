#include "platform/files/NamedLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "support/AnderProgramma.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using testsupport::AnderProgramma;

// Another program takes the lock and holds it until it ends: this one gets
// the lock once that program lets it go within the wait, and goes on
// without it when it does not.
TEST(NamedLock, WaitsForAnotherProgramToLetItGoButNotForever) {
  testsupport::TempDir dir;
  const struct {
    std::chrono::milliseconds losgelaten;  // when the other program ends
    std::chrono::milliseconds wacht;
    bool gekregen;
  } gevallen[] = {{200ms, 10s, true}, {2s, 100ms, false}};
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wacht.count());
    AnderProgramma ander([] {
      auto* slot = new files::NamedLock("INI.LCK", 0ms);  // held until the program ends
      return slot->Held() ? std::string("vast") : std::string("los");
    });
    ASSERT_EQ(ander.Verslag(), "vast");
    std::thread einde([&] {
      std::this_thread::sleep_for(geval.losgelaten);
      ander.Stop();
    });
    const auto begin = std::chrono::steady_clock::now();
    {
      files::NamedLock slot("INI.LCK", geval.wacht);
      EXPECT_EQ(slot.state(), geval.gekregen ? files::NamedLock::State::Held : files::NamedLock::State::InUse);
    }
    const auto gewacht = std::chrono::steady_clock::now() - begin;
    EXPECT_GE(gewacht, geval.gekregen ? geval.losgelaten - 50ms : geval.wacht);
    EXPECT_LT(gewacht, geval.gekregen ? geval.wacht : geval.losgelaten);
    einde.join();
  }
}

}  // namespace
