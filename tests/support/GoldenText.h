#pragma once
// Text outputs (reports, logs, exports) checked against golden files kept in
// the tests' source tree. A failure shows the differing lines; with
// MV77_UPDATE_GOLDEN=1 the golden files are written from the outputs.
//
// A report case is a folder: tests/<folder>/cases/<case>/ holding its input
// (a data set, options) and its expected outputs. GoldenCases lists the case
// folders, so that one data-driven test runs each, and a new case is a new
// folder.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The tests' source folder (MV77_TEST_SOURCE), where golden files live.
std::filesystem::path TestSource();

// Checks actual against the golden file; a relative path is taken from the
// tests' source folder ("reports/ahnentafel/golden/drie.txt").
void ExpectGoldenText(const std::string& actual, const std::filesystem::path& golden);

// The case folders directly under the given folder (relative to the tests'
// source folder), sorted by name.
std::vector<std::filesystem::path> GoldenCases(const std::filesystem::path& folder);

}  // namespace testsupport
