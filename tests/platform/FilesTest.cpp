#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <cstdlib>
#include <string>

#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/files/PlainFile.h"
#include "support/TempDir.h"

namespace {

class Files : public ::testing::Test {
 protected:
  void TearDown() override {
    files::CloseAll();
    files::faults::Clear();
  }
  testsupport::TempDir dir;
};

TEST_F(Files, RandomAccessExtendsWithZeroBytesAndReadsNothingPastTheEnd) {
  ASSERT_TRUE(files::OpenRandom(1, "NEW.DAT", 4).ok());
  ASSERT_TRUE(files::Put(1, 5, "ABCD").ok());
  EXPECT_EQ(files::Lof(1), 20);

  char buffer[4] = {'x', 'x', 'x', 'x'};
  for (long record = 1; record <= 4; ++record) {
    ASSERT_TRUE(files::Get(1, record, buffer).ok());
    EXPECT_EQ(std::string(buffer, 4), std::string(4, '\0')) << record;
  }
  ASSERT_TRUE(files::Get(1, 5, buffer).ok());
  EXPECT_EQ(std::string(buffer, 4), "ABCD");

  char untouched[4] = {'q', 'q', 'q', 'q'};
  ASSERT_TRUE(files::Get(1, 6, untouched).ok());
  EXPECT_EQ(std::string(untouched, 4), "qqqq");

  for (long bad : {0L, -1L}) {
    auto error = files::Get(1, bad, buffer);
    EXPECT_EQ(error.number, 63);
    EXPECT_EQ(files::Put(1, bad, buffer).number, 63);
  }
  files::Close(1);
  EXPECT_EQ(dir.read("NEW.DAT"), std::string(16, '\0') + "ABCD");
}

TEST_F(Files, ReadsPastTheEndCopyOnlyWhatTheFileHolds) {
  dir.write("R.DAT", "0123456789");
  ASSERT_TRUE(files::OpenRandom(1, "R.DAT", 4).ok());
  ASSERT_TRUE(files::OpenBinary(2, "R.DAT").ok());
  struct Case {
    long record;
    const char* expected;  // the buffer after the read, which starts as "????"
  } records[] = {{2, "4567"}, {3, "89??"}, {4, "????"}, {100, "????"}};
  for (const auto& c : records) {
    char buffer[4] = {'?', '?', '?', '?'};
    ASSERT_TRUE(files::Get(1, c.record, buffer).ok()) << c.record;
    EXPECT_EQ(std::string(buffer, 4), c.expected) << c.record;
  }
  struct ByteCase {
    long position;
    const char* expected;
  } bytes[] = {{8, "789"}, {10, "9"}, {11, ""}, {1000, ""}};
  for (const auto& c : bytes) {
    std::string got = "old";
    ASSERT_TRUE(files::GetBytes(2, c.position, 3, got).ok()) << c.position;
    EXPECT_EQ(got, c.expected) << c.position;
  }
  EXPECT_EQ(files::Lof(1), 10);
}

// Every number a file is open under sees the writes made through the others
// at once, whatever the spelling of its name or the way it was opened.
TEST_F(Files, NumbersOpenOnOneFileShareItsBytes) {
  ASSERT_TRUE(files::OpenRandom(1, "Gedeeld.DAT", 4).ok());
  ASSERT_TRUE(files::OpenRandom(5, "GEDEELD.DAT", 4).ok());
  ASSERT_TRUE(files::OpenBinary(7, "./gedeeld.dat").ok());

  ASSERT_TRUE(files::Put(1, 3, "ABCD").ok());
  char buffer[4] = {'x', 'x', 'x', 'x'};
  ASSERT_TRUE(files::Get(5, 3, buffer).ok());
  EXPECT_EQ(std::string(buffer, 4), "ABCD");
  EXPECT_EQ(files::Lof(5), 12);
  ASSERT_TRUE(files::Get(5, 1, buffer).ok());
  EXPECT_EQ(std::string(buffer, 4), std::string(4, '\0'));

  ASSERT_TRUE(files::PutBytes(7, 10, "ef").ok());
  ASSERT_TRUE(files::Close(5).ok());
  ASSERT_TRUE(files::Get(1, 3, buffer).ok());
  EXPECT_EQ(std::string(buffer, 4), "AefD");
  EXPECT_EQ(dir.read("Gedeeld.DAT"), std::string(8, '\0') + "AefD");

  // Closed under every number, the file is read afresh on the next open.
  files::Close(1);
  files::Close(7);
  dir.write("Gedeeld.DAT", "WXYZ");
  ASSERT_TRUE(files::OpenRandom(2, "GEDEELD.DAT", 4).ok());
  ASSERT_TRUE(files::Get(2, 1, buffer).ok());
  EXPECT_EQ(std::string(buffer, 4), "WXYZ");
  EXPECT_EQ(files::Lof(2), 4);
}

// A write that fails leaves what is read afterwards equal to the file: an
// injected failure changes nothing; a write the system cuts short at the
// file size limit leaves the part that reached the file, and no more.
TEST_F(Files, AFailedWriteLeavesMemoryAndFileEqual) {
  dir.write("F.DAT", "aaaabbbb");
  ASSERT_TRUE(files::OpenRandom(1, "F.DAT", 4).ok());
  ASSERT_TRUE(files::OpenBinary(2, "F.DAT").ok());
  auto readBack = [] {
    std::string bytes;
    EXPECT_TRUE(files::GetBytes(2, 1, 100, bytes).ok());
    return bytes;
  };

  files::faults::FailNth(files::faults::Op::Write, 1, files::kDiskFull);
  EXPECT_EQ(files::Put(1, 2, "XXXX").number, 61);
  files::faults::FailNth(files::faults::Op::Write, 1, files::kDeviceIoError);
  EXPECT_EQ(files::PutBytes(2, 9, "YYYY").number, 57);
  EXPECT_EQ(readBack(), "aaaabbbb");
  EXPECT_EQ(dir.read("F.DAT"), "aaaabbbb");
  EXPECT_EQ(files::Lof(1), 8);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 14;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  auto cut = files::Put(1, 3, "CCCC");           // bytes 9 to 12: within the limit
  auto shortened = files::Put(1, 4, "DDDD");     // bytes 13 to 16: two reach the file
  auto beyond = files::PutBytes(2, 20, "EEEE");  // nothing reaches the file
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);

  EXPECT_TRUE(cut.ok());
  EXPECT_EQ(shortened.number, files::kPathFileAccessError);
  EXPECT_EQ(beyond.number, files::kPathFileAccessError);
  EXPECT_EQ(dir.read("F.DAT"), "aaaabbbbCCCCDD");
  EXPECT_EQ(readBack(), "aaaabbbbCCCCDD");
  EXPECT_EQ(files::Lof(1), 14);
}

// A random-access file holds no more records than their numbers reach: one
// longer is damaged, and is refused before it is read (a sparse file of
// 8 GiB takes no memory), also when it grows while it is read; nothing is
// read or written past the last record number. Anything but a plain file (a
// device that never ends, a pipe that never answers) is refused, for binary
// access too, without waiting on it.
TEST_F(Files, ARandomFileHoldsNoMoreThanItsRecordNumbersReach) {
  namespace fs = std::filesystem;
  constexpr long kVol = files::kMaxRecords * 4L;
  for (const char* naam : {"VOL.DAT", "GROEIT.DAT"}) dir.write(naam, "ADMI");
  fs::resize_file(dir / "VOL.DAT", kVol);
  dir.write("EENTEVEEL.DAT", std::string(kVol + 1, 'x'));
  dir.write("GROOT.DAT", "");
  fs::resize_file(dir / "GROOT.DAT", 8LL << 30);
  fs::create_symlink("/dev/zero", dir / "NUL.DAT");
  ASSERT_EQ(::mkfifo((dir / "PIJP.DAT").c_str(), 0644), 0);
  files::faults::Watch([&](files::faults::Op op, const std::string& pad) {
    if (op == files::faults::Op::Read && pad.ends_with("GROEIT.DAT")) fs::resize_file(dir / "GROEIT.DAT", 8LL << 30);
  });
  rusage voor{};
  ::getrusage(RUSAGE_SELF, &voor);
  const struct {
    const char* naam;
    int fout;
  } gevallen[] = {{"VOL.DAT", 0},      {"EENTEVEEL.DAT", 321}, {"GROOT.DAT", 321},
                  {"GROEIT.DAT", 321}, {"NUL.DAT", 75},        {"PIJP.DAT", 75}};
  for (const auto& g : gevallen) {
    const files::Error fout = files::OpenRandom(1, g.naam, 4);
    EXPECT_EQ(fout.number, g.fout) << g.naam;
    if (g.fout == 321) {
      EXPECT_EQ(fout.description, "Ongeldige bestandsindeling");
    }
    EXPECT_EQ(files::IsOpen(1), g.fout == 0) << g.naam;
    if (g.fout == 75) {
      EXPECT_EQ(files::OpenBinary(2, g.naam).number, 75) << g.naam;
    }
    files::Close(1);
  }
  rusage na{};
  ::getrusage(RUSAGE_SELF, &na);
  EXPECT_LT(na.ru_maxrss - voor.ru_maxrss, 64 * 1024) << "kB";

  ASSERT_TRUE(files::OpenRandom(1, "VOL.DAT", 4).ok());
  EXPECT_EQ(files::Lof(1), kVol);
  char buffer[4] = {'?', '?', '?', '?'};
  ASSERT_TRUE(files::Get(1, 1, buffer).ok());
  EXPECT_EQ(std::string(buffer, 4), "ADMI");
  EXPECT_TRUE(files::Put(1, files::kMaxRecords, "LAST").ok());
  EXPECT_EQ(files::Get(1, files::kMaxRecords + 1, buffer).number, 63);
  EXPECT_EQ(files::Put(1, files::kMaxRecords + 1, "MEER").number, 63);
  EXPECT_EQ(files::Lof(1), kVol);
}

// A format that uses no more than the first bytes of a file reads no
// further, however long the file is.
TEST_F(Files, AnInputReadsNoFurtherThanItsFormatUses) {
  dir.write("GROOT.DBF", "");
  std::filesystem::resize_file(dir / "GROOT.DBF", 8LL << 30);
  dir.write("KORT.DBF", "kort");
  ASSERT_TRUE(files::OpenInput(1, "GROOT.DBF", 100000).ok());
  EXPECT_EQ(files::Lof(1), 100000);
  ASSERT_TRUE(files::OpenInput(2, "KORT.DBF", 100000).ok());
  std::string bytes;
  ASSERT_TRUE(files::InputBytes(2, 100, bytes).ok());
  EXPECT_EQ(bytes, "kort");
}

// A file that is read is opened only when it is a plain file: what else a
// name holds is looked at, not opened (opening a device can act on it), and
// is refused at once, whatever reads it; nothing waits on a pipe, and a
// device that never ends brings nothing into memory. A link leads to its
// file, or is refused where links are not followed; one to a file not made
// yet leads to where a file is made.
TEST_F(Files, OnlyAPlainFileIsOpenedAndNothingWaitsOnAnythingElse) {
  namespace fs = std::filesystem;
  using files::Found;
  using files::Links;
  dir.write("GEWOON", "inhoud");
  fs::create_symlink(dir / "GEWOON", dir / "LINK");
  fs::create_symlink("/dev/zero", dir / "NUL");
  fs::create_symlink("LUS", dir / "LUS");
  fs::create_directory(dir / "MAP");
  ASSERT_EQ(::mkfifo((dir / "PIJP").c_str(), 0644), 0);
  constexpr int kNiet = files::kPathFileAccessError;
  const struct {
    std::string naam;
    Found gevolgd;  // what a name is found to hold, its links followed
    int fout;       // the error then
    Found niet;     // with links refused
    int foutNiet;
  } gevallen[] = {
      {"GEWOON", Found::PlainFile, 0, Found::PlainFile, 0},
      {"LINK", Found::PlainFile, 0, Found::Link, kNiet},
      {"NIETS", Found::Nothing, files::kFileNotFound, Found::Nothing, files::kFileNotFound},
      {"NIETS/NIETS", Found::Nothing, files::kPathNotFound, Found::Nothing, files::kPathNotFound},
      {"MAP", Found::Folder, kNiet, Found::Folder, kNiet},
      {"PIJP", Found::Pipe, kNiet, Found::Pipe, kNiet},
      {"NUL", Found::Device, kNiet, Found::Link, kNiet},
      {"/dev/zero", Found::Device, kNiet, Found::Device, kNiet},
      {"LUS", Found::Nothing, kNiet, Found::Link, kNiet},
  };
  rusage voor{};
  ::getrusage(RUSAGE_SELF, &voor);
  ::alarm(10);
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string pad = files::SystemPath(g.naam);
    for (const Links links : {Links::Follow, Links::Refuse}) {
      const bool gevolgd = links == Links::Follow;
      Found gevonden = Found::Other;
      files::Error fout;
      const int fd = files::OpenPlainFile(pad, O_RDONLY, links, gevonden, fout);
      EXPECT_EQ(gevonden, gevolgd ? g.gevolgd : g.niet) << gevolgd;
      EXPECT_EQ(fout.number, gevolgd ? g.fout : g.foutNiet) << gevolgd;
      EXPECT_EQ(fd >= 0, fout.ok()) << gevolgd;
      if (fd >= 0) ::close(fd);
    }
    // Sequential input follows links, as random and binary access do.
    if (g.fout == kNiet) {
      EXPECT_EQ(files::OpenInput(1, g.naam).number, kNiet);
      EXPECT_FALSE(files::IsOpen(1));
    }
  }
  ::alarm(0);
  rusage na{};
  ::getrusage(RUSAGE_SELF, &na);
  EXPECT_LT(na.ru_maxrss - voor.ru_maxrss, 64 * 1024) << "kB";

  fs::create_symlink("DOEL", dir / "LOS");
  Found gevonden = Found::Other;
  files::Error fout;
  EXPECT_LT(files::OpenPlainFile(dir / "LOS", O_RDWR | O_CREAT, Links::Refuse, gevonden, fout), 0);
  EXPECT_EQ(gevonden, Found::Link);
  EXPECT_FALSE(fs::exists(dir / "DOEL"));
  const int fd = files::OpenPlainFile(dir / "LOS", O_RDWR | O_CREAT, Links::Follow, gevonden, fout);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(gevonden, Found::PlainFile);
  EXPECT_TRUE(fs::is_regular_file(dir / "DOEL"));
  ::close(fd);
}

TEST_F(Files, LineInputEndsLinesAtCrCrLfAndLf) {
  dir.write("IN.TXT", std::string("one\rtwo\r\nthree\nfour\r\n\r\nlast"));
  ASSERT_TRUE(files::OpenInput(2, "IN.TXT").ok());
  std::vector<std::string> lines;
  std::string line;
  while (!files::Eof(2)) {
    ASSERT_TRUE(files::LineInput(2, line).ok());
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "", "last"}));
  EXPECT_EQ(files::LineInput(2, line).number, 62);
}

TEST_F(Files, SequentialOutputWritesCrLfAndAppendAddsAtTheEnd) {
  ASSERT_TRUE(files::OpenOutput(3, "OUT.TXT").ok());
  files::PrintLine(3, "regel 1");
  files::Print(3, "deel ");
  files::PrintLine(3, "2");
  ASSERT_TRUE(files::Close(3).ok());
  ASSERT_TRUE(files::OpenAppend(3, "OUT.TXT").ok());
  files::PrintLine(3, "regel 3");
  files::Close(3);
  EXPECT_EQ(dir.read("OUT.TXT"), "regel 1\r\ndeel 2\r\nregel 3\r\n");
}

TEST_F(Files, AScratchFileIsMadeAnewNeverThroughALink) {
  namespace fs = std::filesystem;
  dir.write("ELDERS.TXT", "van de gebruiker");
  dir.write("RESTANT.TMP", "van een crash");
  fs::create_symlink(dir / "ELDERS.TXT", dir / "LINK.TMP");
  fs::create_symlink(dir / "NIEUW.TXT", dir / "LOS.TMP");
  for (const char* naam : {"RESTANT.TMP", "LINK.TMP", "LOS.TMP"}) {
    SCOPED_TRACE(naam);
    ASSERT_TRUE(files::OpenFixedScratch(1, naam).ok());
    files::Print(1, "kladje");
    ASSERT_TRUE(files::Close(1).ok());
    EXPECT_FALSE(fs::is_symlink(dir / naam));
    EXPECT_EQ(dir.read(naam), "kladje");
    // A shared temporary folder: the family data are the user's alone.
    EXPECT_EQ(fs::status(dir / naam).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(dir.read("ELDERS.TXT"), "van de gebruiker");
  EXPECT_FALSE(fs::exists(dir / "NIEUW.TXT"));

  fs::create_directory(dir / "MAP.TMP");
  EXPECT_EQ(files::OpenFixedScratch(1, "MAP.TMP").number, files::kPathFileAccessError);
  EXPECT_TRUE(fs::is_directory(dir / "MAP.TMP"));
}

TEST_F(Files, NumbersAreManagedLikeTheRuntime) {
  EXPECT_EQ(files::FreeFile(), 1);
  ASSERT_TRUE(files::OpenOutput(1, "A.TXT").ok());
  EXPECT_EQ(files::FreeFile(), 2);
  EXPECT_EQ(files::OpenOutput(1, "B.TXT").number, 55);
  EXPECT_TRUE(files::Close(9).ok());  // not open: silent
  EXPECT_EQ(files::PrintLine(9, "x").number, 52);
  char buffer[1];
  EXPECT_EQ(files::Get(1, 1, buffer).number, 54);  // not a random-access file
}

TEST_F(Files, BinaryBytesFromAPosition) {
  dir.write("B.DBF", "0123456789");
  ASSERT_TRUE(files::OpenBinary(4, "B.DBF").ok());
  std::string bytes;
  ASSERT_TRUE(files::GetBytes(4, 3, 4, bytes).ok());
  EXPECT_EQ(bytes, "2345");
  ASSERT_TRUE(files::GetBytes(4, 9, 4, bytes).ok());
  EXPECT_EQ(bytes, "89");
}

TEST_F(Files, NamesAreFoundRegardlessOfLetterCase) {
  ASSERT_TRUE(files::MkDir("Tekst").ok());
  dir.write("Tekst/Verslag.txt", "inhoud\r\n");
  ASSERT_TRUE(files::OpenInput(1, "TEKST/VERSLAG.TXT").ok());
  std::string line;
  files::LineInput(1, line);
  EXPECT_EQ(line, "inhoud");
  EXPECT_TRUE(files::IsDirectory("tekst"));
  // A new file gets the spelling given, in the directory found by case.
  ASSERT_TRUE(files::OpenOutput(2, "TEKST/Nieuw.TXT").ok());
  files::Close(2);
  EXPECT_TRUE(std::filesystem::exists(dir / "Tekst/Nieuw.TXT"));
}

// A ".." leads where the system takes it: after a link to a folder, above
// the folder linked to. Under a folder that is not there it is taken by its
// text; a way the system refuses (through a file) stays in the name, so
// that using the name fails.
TEST_F(Files, DotDotIsTheSystemsOwn) {
  namespace fs = std::filesystem;
  fs::create_directories(dir / "ECHT/SUB");
  fs::create_directory_symlink("ECHT/SUB", dir / "A");
  dir.write("B.TXT", "b");
  const std::string echt = fs::canonical(dir.path()).string();
  EXPECT_EQ(files::SystemPath("A/../X.TXT"), echt + "/ECHT/X.TXT");
  EXPECT_EQ(files::SystemPath("a/../SUB/./Y.TXT"), echt + "/ECHT/SUB/Y.TXT");
  EXPECT_EQ(files::SystemPath("NIETS/../X.TXT"), dir / "X.TXT");
  EXPECT_EQ(files::SystemPath("B.TXT/../X.TXT"), dir / "B.TXT/../X.TXT");
  ASSERT_TRUE(files::OpenOutput(1, "A/../X.TXT").ok());
  files::Close(1);
  EXPECT_TRUE(fs::exists(dir / "ECHT/X.TXT"));
  EXPECT_EQ(files::OpenOutput(1, "B.TXT/../X.TXT").number, files::kPathNotFound);
}

TEST_F(Files, ErrorsCarryTheRuntimeNumberAndDescription) {
  struct Case {
    files::Error error;
    int number;
    const char* description;
  } cases[] = {
      {files::OpenInput(1, "MISSING.TXT"), 53, "Bestand niet gevonden"},
      {files::OpenInput(1, "NODIR/MISSING.TXT"), 76, "Pad niet gevonden"},
      {files::OpenRandom(1, "NODIR/X.PRS", 128), 76, "Pad niet gevonden"},
      {(files::MkDir("SET"), files::MkDir("SET")), 75, "Fout bij toegang tot pad/bestand"},
      {files::Kill("MISSING.TXT"), 53, "Bestand niet gevonden"},
      {files::RmDir("MISSING"), 76, "Pad niet gevonden"},
      {files::ChDir("MISSING"), 76, "Pad niet gevonden"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.number, c.number) << c.description;
    EXPECT_EQ(c.error.description, c.description);
  }
  EXPECT_EQ(files::Description(61), "Schijf vol");
  // Every number the program raises has a description of its own.
  for (int number : {5, 6, 9, 52, 53, 54, 55, 57, 58, 61, 62, 63, 67, 68, 70, 71, 74, 75, 76, 321}) {
    EXPECT_NE(files::Description(number), files::Description(0)) << number;
  }
}

// Only an entry that is not there makes a failure "not there": one that is
// there, a link to nothing included, is never taken for missing, whatever
// number its failure carries.
TEST_F(Files, NotThereOnlyWhenNothingIsAtThePath) {
  dir.write("A.TXT", "a");
  std::filesystem::create_symlink(dir / "NIETS", dir / "LINK");
  const files::Error nietGevonden = files::MakeError(files::kFileNotFound);
  const struct {
    const char* pad;
    files::Error fout;
    bool nietDaar;
  } gevallen[] = {
      {"MISSING.TXT", files::OpenInput(1, "MISSING.TXT"), true},
      {"NODIR/MISSING.TXT", files::OpenInput(1, "NODIR/MISSING.TXT"), true},
      {"A.TXT/X", files::MakeError(files::kPathNotFound), true},
      {"MISSING", files::RmDir("MISSING"), true},
      {"A.TXT", nietGevonden, false},
      {"LINK", nietGevonden, false},
      {"MISSING.TXT", files::MakeError(files::kDeviceIoError), false},
      {"MISSING.TXT", files::Ok(), false},
  };
  for (const auto& geval : gevallen) {
    EXPECT_EQ(files::NotThere(geval.fout, geval.pad), geval.nietDaar) << geval.pad << ", " << geval.fout.number;
  }
}

TEST_F(Files, FolderAndNameOfAPath) {
  const struct {
    const char* pad;
    const char* map;
    const char* naam;
  } gevallen[] = {{"/data/SET/SET.PRS", "/data/SET", "SET.PRS"},
                  {"/SET.PRS", "/", "SET.PRS"},
                  {"SET/SET.PRS", "SET", "SET.PRS"},
                  {"SET.PRS", "", "SET.PRS"},
                  {"/data/", "/data", ""}};
  for (const auto& g : gevallen) {
    EXPECT_EQ(files::FolderOf(g.pad), g.map) << g.pad;
    EXPECT_EQ(files::NameOf(g.pad), g.naam) << g.pad;
  }
}

// A file of the program's own is read only when it is a plain file, and
// no further than one byte past the most wanted; what else the name holds
// is told, not opened, and nothing waits on a pipe. A name that cannot be
// looked at is an error, a name where nothing is not.
TEST_F(Files, AnOwnFileIsReadOnlyWhenItIsAPlainFile) {
  namespace fs = std::filesystem;
  dir.write("EIGEN", "inhoud");
  fs::create_symlink(dir / "EIGEN", dir / "LINK");
  fs::create_symlink("LUS", dir / "LUS");
  fs::create_directory(dir / "MAP");
  ASSERT_EQ(::mkfifo((dir / "PIJP").c_str(), 0644), 0);
  struct stat eigen {};
  ASSERT_EQ(::stat((dir / "EIGEN").c_str(), &eigen), 0);
  const struct {
    const char* naam;
    int fout;
    files::Found gevonden;
    const char* inhoud;
  } gevallen[] = {{"EIGEN", 0, files::Found::PlainFile, "inhoud"},
                  {"NIETS", 0, files::Found::Nothing, ""},
                  {"EIGEN/NIETS", 0, files::Found::Nothing, ""},
                  {"LINK", 0, files::Found::Link, ""},
                  {"MAP", 0, files::Found::Folder, ""},
                  {"PIJP", 0, files::Found::Pipe, ""},
                  {"LUS", files::kPathFileAccessError, files::Found::Link, ""}};
  for (const auto& g : gevallen) {
    std::string inhoud = "oud";
    files::Found gevonden = files::Found::Nothing;
    files::FileIdentity welk;
    EXPECT_EQ(files::ReadOwnFile(g.naam, inhoud, gevonden, welk, 100).number, g.fout) << g.naam;
    if (g.fout != 0) continue;
    EXPECT_EQ(gevonden, g.gevonden) << g.naam;
    EXPECT_EQ(inhoud, g.inhoud) << g.naam;
    if (gevonden == files::Found::PlainFile) {
      EXPECT_EQ(welk, (files::FileIdentity{eigen.st_dev, eigen.st_ino}));
    }
  }
  std::string inhoud;
  files::Found gevonden = files::Found::Nothing;
  files::FileIdentity welk;
  EXPECT_TRUE(files::ReadOwnFile("EIGEN", inhoud, gevonden, welk, 3).ok());
  EXPECT_EQ(inhoud, "inho") << "one byte past the most wanted tells a longer file";
  files::faults::FailOnFile("EIGEN", files::faults::Op::Read, files::kDeviceIoError);
  EXPECT_EQ(files::ReadOwnFile("EIGEN", inhoud, gevonden, welk, 100).number, files::kDeviceIoError);
}

TEST_F(Files, FileSystemOperations) {
  ASSERT_TRUE(files::MkDir("DATA").ok());
  dir.write("DATA/A.TXT", "a");
  ASSERT_TRUE(files::MkDir("DATA/SUB").ok());
  std::vector<files::DirEntry> entries;
  ASSERT_TRUE(files::ListDirectory("DATA", entries).ok());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "A.TXT");
  EXPECT_FALSE(entries[0].isDirectory);
  EXPECT_EQ(entries[1].name, "SUB");
  EXPECT_TRUE(entries[1].isDirectory);

  ASSERT_TRUE(files::Rename("DATA/A.TXT", "DATA/B.TXT").ok());
  EXPECT_TRUE(files::Exists("DATA/B.TXT"));
  EXPECT_FALSE(files::Exists("DATA/A.TXT"));
  // Rename refuses a name that is taken; Replace takes it over.
  dir.write("DATA/C.TXT", "c");
  EXPECT_EQ(files::Rename("DATA/C.TXT", "DATA/B.TXT").number, 58);
  ASSERT_TRUE(files::Replace("DATA/C.TXT", "DATA/B.TXT").ok());
  EXPECT_EQ(dir.read("DATA/B.TXT"), "c");
  EXPECT_FALSE(files::Exists("DATA/C.TXT"));
  EXPECT_EQ(files::Replace("DATA/C.TXT", "DATA/B.TXT").number, 53);
  EXPECT_EQ(dir.read("DATA/B.TXT"), "c");
  // A file whose bytes cannot be put on the disk does not take the name.
  dir.write("DATA/D.TXT", "d");
  files::faults::FailOnFile("DATA/D.TXT", files::faults::Op::Write, files::kDeviceIoError);
  EXPECT_EQ(files::Replace("DATA/D.TXT", "DATA/B.TXT").number, files::kDeviceIoError);
  files::faults::Clear();
  EXPECT_EQ(dir.read("DATA/B.TXT"), "c");
  ASSERT_TRUE(files::Kill("DATA/D.TXT").ok());
  ASSERT_TRUE(files::ChDir("DATA").ok());
  EXPECT_TRUE(files::Exists("B.TXT"));
  ASSERT_TRUE(files::Kill("B.TXT").ok());
  ASSERT_TRUE(files::RmDir("SUB").ok());
  EXPECT_EQ(files::CurDir(), dir.path() + "/DATA");
  EXPECT_EQ(files::ProgramDir(), dir.path());
}

// Files still open when the program ends drop their bytes after the file
// layer's other static objects are gone; the end must stay clean.
TEST_F(Files, FilesStillOpenWhenTheProgramEndsEndItCleanly) {
  EXPECT_EXIT(
      {
        files::OpenRandom(1, "OPEN.PRS", 8);
        files::OpenBinary(2, "OPEN.PRS");
        files::OpenRandom(3, "ANDER.RLT", 4);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Files, InjectedFailuresReachTheCaller) {
  ASSERT_TRUE(files::OpenRandom(1, "X.PRS", 8).ok());
  files::faults::FailNth(files::faults::Op::Write, 2, files::kDiskFull);
  EXPECT_TRUE(files::Put(1, 2, "12345678").ok());
  auto error = files::Put(1, 3, "12345678");
  EXPECT_EQ(error.number, 61);
  EXPECT_EQ(error.description, "Schijf vol");
  EXPECT_TRUE(files::Put(1, 4, "12345678").ok());  // only once

  files::faults::FailOnFile("x.prs", files::faults::Op::Read, files::kDeviceIoError);
  char buffer[8];
  EXPECT_EQ(files::Get(1, 2, buffer).number, 57);
  EXPECT_EQ(files::Get(1, 3, buffer).number, 57);
  files::faults::Clear();
  EXPECT_TRUE(files::Get(1, 2, buffer).ok());

  files::faults::FailOnFile("OUT.TXT", files::faults::Op::Open, files::kPermissionDenied);
  EXPECT_EQ(files::OpenOutput(2, "OUT.TXT").number, 70);
  files::faults::Clear();

  // A disk that is gone: from the second write on, every one fails.
  files::faults::FailFrom(files::faults::Op::Write, 2, files::kDiskFull);
  EXPECT_TRUE(files::faults::Pending());
  EXPECT_TRUE(files::Put(1, 2, "12345678").ok());
  for (long record : {3L, 4L, 2L}) EXPECT_EQ(files::Put(1, record, "12345678").number, 61) << record;
  EXPECT_FALSE(files::faults::Pending());
  files::faults::Clear();

  // The whole disk gone: counted over every kind, then every kind fails.
  files::faults::FailAllFrom(3, files::kDeviceIoError);
  EXPECT_TRUE(files::Put(1, 2, "12345678").ok());
  EXPECT_TRUE(files::Get(1, 2, buffer).ok());
  EXPECT_EQ(files::Get(1, 2, buffer).number, 57);
  EXPECT_EQ(files::Put(1, 2, "12345678").number, 57);
  EXPECT_EQ(files::OpenOutput(2, "OUT.TXT").number, 57);
  EXPECT_FALSE(files::faults::Pending());
}

}  // namespace
