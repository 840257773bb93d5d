#pragma once
// What a reader finds in a printed PDF file: its lines of text, each word
// with its place, and the characters its glyphs stand for. Read with
// pdftotext (Debian's poppler-utils, which scripts/setup installs), whose
// path the build finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace testsupport {

// The output of pdftotext with these options on the file ("" when it could
// not be run, which fails the test).
inline std::string PdfToText(const std::string& options, const std::string& pdf) {
  const std::string tool = PDFTOTEXT;
  if (tool.find("NOTFOUND") != std::string::npos) {
    ADD_FAILURE() << "pdftotext was not found: scripts/setup installs poppler-utils";
    return {};
  }
  std::string output;
  FILE* pipe = ::popen((tool + " " + options + " '" + pdf + "' -").c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "pdftotext could not be started";
    return {};
  }
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << "pdftotext " << options << " " << pdf;
  return output;
}

// A line as a reader gives it back: how many blanks it puts between two
// words is its own guess from their places, so a run of blanks is one.
inline std::string SingleBlanks(const std::string& line) {
  std::string single;
  for (char c : line) {
    if (c != ' ' || (!single.empty() && single.back() != ' ')) single += c;
  }
  if (!single.empty() && single.back() == ' ') single.pop_back();
  return single;
}

// The sheets of the file in turn, each as its lines of text are laid out
// on it (blanks at their ends removed), empty lines kept.
inline std::vector<std::vector<std::string>> PdfSheets(const std::string& pdf) {
  const std::string text = PdfToText("-layout", pdf);
  std::vector<std::vector<std::string>> sheets(1);
  std::string line;
  for (char c : text) {
    if (c != '\n' && c != '\f') {
      line += c;
      continue;
    }
    // pdftotext ends every sheet with a form feed, most often right
    // after the line end of its last line.
    line.erase(line.find_last_not_of(' ') + 1);
    if (c == '\n' || !line.empty()) sheets.back().push_back(line);
    if (c == '\f') sheets.emplace_back();
    line.clear();
  }
  if (!line.empty()) sheets.back().push_back(line);
  if (sheets.back().empty()) sheets.pop_back();
  return sheets;
}

// The lines of a sheet from its first that holds text to its last, the
// empty lines between them kept.
inline std::vector<std::string> PrintedLines(const std::vector<std::string>& sheet) {
  auto holdsText = [](const std::string& line) { return !line.empty(); };
  auto first = std::find_if(sheet.begin(), sheet.end(), holdsText);
  auto last = std::find_if(sheet.rbegin(), sheet.rend(), holdsText).base();
  return first < last ? std::vector<std::string>(first, last) : std::vector<std::string>();
}

// The lines of text of every sheet in turn, each with SingleBlanks; empty
// lines are left out.
inline std::vector<std::string> PdfTextLines(const std::string& pdf) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& sheet : PdfSheets(pdf)) {
    for (const std::string& line : sheet) {
      if (!SingleBlanks(line).empty()) lines.push_back(SingleBlanks(line));
    }
  }
  return lines;
}

struct PdfWord {
  std::string text;
  double left = 0;
  double right = 0;
  double sheetWidth = 0;  // of the sheet it is on, in points, as the words' places
};

inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
  const std::string boxes = PdfToText("-bbox", pdf);
  const std::regex page(R"re(<page width="([0-9.]+)")re");
  const std::regex word(
      R"re(<word xMin="([0-9.-]+)" yMin="[0-9.-]+" xMax="([0-9.-]+)" yMax="[0-9.-]+">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  double width = 0;
  std::smatch match;
  for (size_t start = 0, end; start < boxes.size(); start = end + 1) {
    end = boxes.find('\n', start);
    if (end == std::string::npos) end = boxes.size();
    const std::string line = boxes.substr(start, end - start);
    if (std::regex_search(line, match, page)) width = std::stod(match[1]);
    if (std::regex_search(line, match, word)) {
      words.push_back({match[3], std::stod(match[1]), std::stod(match[2]), width});
    }
  }
  return words;
}

// The characters that the file's character maps give its glyphs, which is
// what a reader copies out of it: each map's "<glyph> <character>" pairs and
// "<first glyph> <last glyph> <first character>" or "[<character> ...]"
// ranges. The toolkit writes the maps without compression.
inline std::u16string PdfMappedCharacters(const std::string& bytes) {
  const std::regex section(R"re(beginbf(char|range)\n([^]*?)endbf)re");
  const std::regex hex("<([0-9A-Fa-f]+)>");
  std::u16string mapped;
  for (std::sregex_iterator it(bytes.begin(), bytes.end(), section), end; it != end; ++it) {
    const size_t glyphs = (*it)[1] == "char" ? 1 : 2;
    const std::string body = (*it)[2];
    for (size_t start = 0, stop; start < body.size(); start = stop + 1) {
      stop = body.find('\n', start);
      if (stop == std::string::npos) stop = body.size();
      const std::string line = body.substr(start, stop - start);
      size_t token = 0;
      for (std::sregex_iterator h(line.begin(), line.end(), hex); h != std::sregex_iterator(); ++h, ++token) {
        if (token >= glyphs) mapped += static_cast<char16_t>(std::stoul((*h)[1], nullptr, 16));
      }
    }
  }
  return mapped;
}

}  // namespace testsupport
