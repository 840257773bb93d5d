#include "platform/files/NamedLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/files/Faults.h"
#include "support/AnderProgramma.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using files::NamedLock;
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

// The lock is held only while its name leads to the file locked. Its name
// removed and made again while it is held: the program that takes it by
// the name holds it, and the first no longer does. And a program that was
// waiting for the file that lost its name does not hold the lock once that
// file is let go: the file under the name is another program's.
TEST(NamedLock, IsHeldOnlyWhileItsNameLeadsToTheFileLocked) {
  testsupport::TempDir dir;
  {
    NamedLock eerste("INI.LCK", 0ms);
    ASSERT_TRUE(eerste.StillHeld());
    fs::remove(dir / "INI.LCK");
    NamedLock tweede("INI.LCK", 0ms);
    EXPECT_TRUE(tweede.Held());
    EXPECT_TRUE(tweede.StillHeld());
    EXPECT_FALSE(eerste.StillHeld());
  }

  AnderProgramma houder([] {
    auto* slot = new NamedLock("INI.LCK", 0ms);  // held until the program ends
    return slot->Held() ? std::string("vast") : std::string("los");
  });
  ASSERT_EQ(houder.Verslag(), "vast");
  std::unique_ptr<AnderProgramma> nieuwe;
  std::thread einde;
  // This program has opened the file and waits for its lock when the name
  // is given a new file, which a third program locks; then the holder of
  // the first ends.
  files::faults::BeforeOnFile("INI.LCK", files::faults::Op::Lock, [&] {
    fs::remove(dir / "INI.LCK");
    nieuwe = std::make_unique<AnderProgramma>([] {
      auto* slot = new NamedLock("INI.LCK", 0ms);
      return slot->Held() ? std::string("vast") : std::string("los");
    });
    EXPECT_EQ(nieuwe->Verslag(), "vast");
    einde = std::thread([&] {
      std::this_thread::sleep_for(200ms);
      houder.Stop();
    });
  });
  NamedLock wachter("INI.LCK", 1s);
  files::faults::Clear();
  einde.join();
  EXPECT_EQ(wachter.state(), NamedLock::State::InUse);
  nieuwe->Stop();
}

// What a holder keeps in the lock's file is read back whole, by the next
// holder and by a program that does not hold the lock; what a crash while
// it was kept leaves of it (cut short, or a byte not yet written) is told
// apart, and so is a file far longer than any copy, which is not read.
TEST(NamedLock, AKeptCopyIsReadBackWholeOrToldTorn) {
  testsupport::TempDir dir;
  const std::string kopie = "[Sets]\r\nSet1=A,\r\n";
  const struct {
    const char* wat;
    std::function<void(const std::string& pad)> daarna;
    NamedLock::Copy verwacht;
  } gevallen[] = {
      {"as kept", [](const std::string&) {}, NamedLock::Copy::Whole},
      {"cut short", [](const std::string& pad) { fs::resize_file(pad, fs::file_size(pad) - 1); },
       NamedLock::Copy::Torn},
      {"a byte not written",
       [](const std::string& pad) {
         std::fstream f(pad, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(-3, std::ios::end);
         f.put('\0');
       },
       NamedLock::Copy::Torn},
      {"far longer than a copy", [](const std::string& pad) { fs::resize_file(pad, 2 << 20); }, NamedLock::Copy::Torn},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    {
      NamedLock slot("INI.LCK", 0ms);
      ASSERT_TRUE(slot.KeepCopy(kopie).ok());
    }
    geval.daarna(dir / "INI.LCK");
    NamedLock::Copy gevonden = NamedLock::Copy::None;
    std::string bytes;
    ASSERT_TRUE(NamedLock::ReadCopy("INI.LCK", gevonden, bytes).ok());
    EXPECT_EQ(gevonden, geval.verwacht);
    EXPECT_EQ(bytes, gevonden == NamedLock::Copy::Whole ? kopie : "");

    NamedLock slot("INI.LCK", 0ms);
    ASSERT_TRUE(slot.KeptCopy(gevonden, bytes).ok());
    EXPECT_EQ(gevonden, geval.verwacht);
    ASSERT_TRUE(slot.DropCopy().ok());
    EXPECT_EQ(fs::file_size(dir / "INI.LCK"), 0u);
    ASSERT_TRUE(slot.KeptCopy(gevonden, bytes).ok());
    EXPECT_EQ(gevonden, NamedLock::Copy::None);
  }
}

// A copy that fails to be kept, before a byte of it is written or once it
// is written but not put on the disk, is not left for a later holder to
// put in its file: its holder says that it was not kept.
TEST(NamedLock, ACopyThatFailsToBeKeptIsNotLeftBehind) {
  testsupport::TempDir dir;
  const struct {
    const char* wat;
    int schrijven;  // the write of the lock's file that fails, counted from the copy's first
  } gevallen[] = {{"its write", 1}, {"putting it on the disk", 2}};
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    {
      NamedLock slot("INI.LCK", 0ms);
      files::faults::BeforeOnFile("INI.LCK", files::faults::Op::Write, [&] {
        files::faults::FailNth(files::faults::Op::Write, geval.schrijven, files::kDeviceIoError);
      });
      EXPECT_EQ(slot.KeepCopy("[Sets]\r\nSet1=A,\r\n").number, files::kDeviceIoError);
      files::faults::Clear();
    }
    NamedLock::Copy gevonden = NamedLock::Copy::Whole;
    std::string bytes;
    ASSERT_TRUE(NamedLock::ReadCopy("INI.LCK", gevonden, bytes).ok());
    EXPECT_EQ(gevonden, NamedLock::Copy::None);
    EXPECT_EQ(fs::file_size(dir / "INI.LCK"), 0u);
  }
}

}  // namespace
