/*
 * Finds golden text files under the tests' source folder and turns the difference that
 * golden::Compare reports into a test failure that names the file.
 */
#include "support/GoldenText.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "golden/GoldenText.h"

namespace testsupport {

std::filesystem::path TestSource() {
  const char* source = std::getenv("MV77_TEST_SOURCE");
  // Without MV77_TEST_SOURCE the relative folder "tests" is used, so it then resolves against the
  // working directory.
  return source ? source : "tests";
}

void ExpectGoldenText(const std::string& actual, const std::filesystem::path& golden) {
  std::filesystem::path file = golden.is_absolute() ? golden : TestSource() / golden;
  std::string difference = golden::Compare(actual, file);
  EXPECT_TRUE(difference.empty()) << file.string() << " " << difference;
}

}  // namespace testsupport
