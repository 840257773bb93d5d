/*
 * Compares an output string with a golden file, or, in update mode, writes the output into that
 * file instead. Compare reads the golden file whole in binary and passes both strings to
 * Difference. Difference gives a line report when both strings pass isText and a byte-offset
 * report otherwise. The line report splits on LF, drops a CR just before it, and shows the first
 * differing line with up to two lines of context before it.
 */
#include "golden/GoldenText.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace golden {

namespace {

// Lines of context before the first differing line; after it, each side shows that line and up to
// this many more.
constexpr size_t kContext = 2;

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines without their ends; a line end of CR LF and of LF alike.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // One CR just before the LF is dropped, so "a\r\nb" and "a\nb" both give {"a","b"}; a final
    // line end makes no empty last line.
    size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
    result.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return result;
}

// Text as far as a diff can show it: no NUL and few control characters.
bool isText(const std::string& bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    // Tab, form feed, CR and LF pass; any other byte below 32, NUL included, makes the string
    // count as bytes.
    return u < 32 && u != '\r' && u != '\n' && u != '\t' && u != '\f';
  });
}

std::string byteDifference(const std::string& got, const std::string& want) {
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return "differs from byte " + std::to_string(at) + " on (" + std::to_string(got.size()) + " bytes, expected " +
         std::to_string(want.size()) + ")";
}

std::string lineDifference(const std::string& got, const std::string& want) {
  std::vector<std::string> g = lines(got), w = lines(want);
  size_t first = 0;
  while (first < g.size() && first < w.size() && g[first] == w[first]) ++first;
  // Equal line lists from unequal strings mean only the line ends differ, so the byte offset shows
  // where.
  if (first == g.size() && first == w.size()) return byteDifference(got, want) + ": line ends differ";
  size_t from = first > kContext ? first - kContext : 0;
  std::string out = "differs from line " + std::to_string(first + 1) + " on (" + std::to_string(g.size()) +
                    " lines, expected " + std::to_string(w.size()) + "):\n";
  for (size_t i = from; i < first; ++i) out += "    " + std::to_string(i + 1) + "  " + g[i] + "\n";
  for (size_t i = first; i < std::min(w.size(), first + kContext + 1); ++i) {
    out += "  - " + std::to_string(i + 1) + "  " + w[i] + "\n";
  }
  for (size_t i = first; i < std::min(g.size(), first + kContext + 1); ++i) {
    out += "  + " + std::to_string(i + 1) + "  " + g[i] + "\n";
  }
  return out;
}

}  // namespace

bool UpdateMode() {
  const char* update = std::getenv("MV77_UPDATE_GOLDEN");
  return update && std::string(update) == "1";
}

std::string Difference(const std::string& got, const std::string& want) {
  if (got == want) return {};
  return isText(got) && isText(want) ? lineDifference(got, want) : byteDifference(got, want);
}

std::string Compare(const std::string& got, const std::filesystem::path& goldenFile) {
  if (UpdateMode()) {
    std::error_code ignored;
    std::filesystem::create_directories(goldenFile.parent_path(), ignored);
    std::ofstream out(goldenFile, std::ios::binary | std::ios::trunc);
    out << got;
    return out.good() ? std::string() : "golden file " + goldenFile.string() + " cannot be written";
  }
  auto want = readFile(goldenFile);
  // A missing golden file is reported, not compared as empty.
  if (!want) return "golden file " + goldenFile.string() + " cannot be read";
  return Difference(got, *want);
}

}  // namespace golden
