// The dump of a record file, read back in the golden notation, gives the
// file's bytes again: what a fixture written from a dump describes is the
// file that was dumped.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/Golden.h"
#include "support/TempDir.h"

namespace {

std::string dump(const std::string& path) {
  std::string output;
  FILE* pipe = ::popen((std::string(RECORDDUMP) + " '" + path + "'").c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << path;
  return output;
}

TEST(RecordDump, ReadsBackAsTheBytesDumped) {
  const struct {
    const char* golden;
    const char* file;
  } cases[] = {
      {"persoon_vijf_relaties.golden", "TEST.PRS"},
      {"relatie_29_kinderen.golden", "TEST.RLT"},
      {"opm_stap3.golden", "TEST.OPM"},
      {"plaats_opzoeken.golden", "test.plt"},
  };
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    std::string bytes = testsupport::Golden(c.golden);
    // A byte that no text can show, and a short last record.
    bytes[30] = '\x01';
    bytes += "\x82\"\\";
    dir.write(c.file, bytes);
    std::string notation = dump(dir / c.file);
    EXPECT_EQ(testsupport::GoldenBytes(notation), bytes) << c.golden << "\n" << notation;
  }
}

}  // namespace
