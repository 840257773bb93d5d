#pragma once
// A scenario file read into lines of words: one action or expectation a
// line; a line whose first non-blank character is "#" is a comment, skipped
// whole (quotes in it need no partner); texts in double quotes may hold blanks and
// the escapes \" \\ \r \n \t \xHH. Files are UTF-8; quoted texts become the
// program's code page 1252.
#include <string>
#include <vector>

namespace scenario {

struct Word {
  std::string text;
  bool quoted = false;
};

struct Line {
  int number = 0;
  std::string text;  // as written, for reports
  std::vector<Word> words;
};

struct Script {
  std::string path;
  std::vector<Line> lines;  // without blank and comment lines
};

// The lines of a scenario file; errors (an unclosed quote, a bad escape)
// are added to errors as "path:line: message".
Script ReadScript(const std::string& path, std::vector<std::string>& errors);
Script ParseScript(const std::string& path, const std::string& contents, std::vector<std::string>& errors);

}  // namespace scenario
