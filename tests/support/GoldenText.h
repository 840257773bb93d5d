#pragma once
// Text outputs (reports, logs, exports) checked against golden files kept in
// the tests' source tree. A failure shows the differing lines; with
// MV77_UPDATE_GOLDEN=1 the golden files are written from the outputs.
#include <filesystem>
#include <string>

namespace testsupport {

// The tests' source folder (MV77_TEST_SOURCE), where golden files live.
std::filesystem::path TestSource();

// Checks actual against the golden file; a relative path is taken from the
// tests' source folder ("reports/ahnentafel/golden/drie.txt").
void ExpectGoldenText(const std::string& actual, const std::filesystem::path& golden);

}  // namespace testsupport
