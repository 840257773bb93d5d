/*
 * Splits a scenario file into numbered lines of words. ParseScript reads it line by line, drops a
 * trailing CR, skips comment lines, and splits the rest at blanks and tabs; a double quote starts
 * a word read by readQuoted, which decodes escapes and converts the text to code page 1252. A line
 * with a quoting error is reported as path:number: message and left out, while blank lines are
 * dropped silently. Line numbers count every physical line, so reports point at the right place in
 * the file.
 */
#include "scenario/Script.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/runtime/Unicode.h"

namespace scenario {

namespace {

// -1 for a non-hex character lets the caller test both digits of \x in one condition.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text from position i (just after the opening quote) on.
bool readQuoted(const std::string& text, size_t& i, std::string& out, std::string& error) {
  std::string utf8;
  std::string bytes;  // \xHH escapes are code page 1252 bytes already
  auto flush = [&] {
    out += rt::Utf8ToCp1252(utf8);
    out += bytes;
    utf8.clear();
    bytes.clear();
  };
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      flush();
      // Steps past the closing quote so the caller resumes after it.
      ++i;
      return true;
    }
    if (c != '\\') {
      // Switching from raw bytes back to text flushes first, so raw bytes are never passed through
      // the UTF-8 conversion.
      if (!bytes.empty()) flush();
      utf8 += c;
      continue;
    }
    // A backslash as the last character ends the loop and is reported as an unclosed quote.
    if (++i >= text.size()) break;
    char escaped = text[i];
    switch (escaped) {
      case '"': utf8 += '"'; break;
      case '\\': utf8 += '\\'; break;
      case 'r': utf8 += '\r'; break;
      case 'n': utf8 += '\n'; break;
      case 't': utf8 += '\t'; break;
      case 'x': {
        int high = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
        int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
          error = "\\x needs two hexadecimal digits";
          return false;
        }
        flush();
        bytes += static_cast<char>(high * 16 + low);
        // Together with the loop's ++i this skips both hex digits.
        i += 2;
        break;
      }
      default: error = std::string("unknown escape \\") + escaped; return false;
    }
  }
  error = "the quoted text is not closed";
  return false;
}

}  // namespace

Script ParseScript(const std::string& path, const std::string& contents, std::vector<std::string>& errors) {
  Script script{path, {}};
  std::istringstream in(contents);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // A comment is skipped whole: its quotes and escapes are not read.
    size_t first = text.find_first_not_of(" \t");
    if (first != std::string::npos && text[first] == '#') continue;
    Line line{number, text, {}};
    std::string error;
    // Splitting stops at the first error, and the whole line is then left out.
    for (size_t i = 0; i < text.size() && error.empty();) {
      char c = text[i];
      if (c == ' ' || c == '\t') {
        ++i;
      } else if (c == '"') {
        Word word{{}, true};
        ++i;
        if (readQuoted(text, i, word.text, error)) line.words.push_back(std::move(word));
      } else {
        // An unquoted word also ends at a double quote, so abc"def" gives two words, the second
        // quoted.
        size_t end = text.find_first_of(" \t\"", i);
        if (end == std::string::npos) end = text.size();
        line.words.push_back({text.substr(i, end - i), false});
        i = end;
      }
    }
    if (!error.empty()) {
      errors.push_back(path + ":" + std::to_string(number) + ": " + error);
      continue;
    }
    if (line.words.empty()) continue;
    script.lines.push_back(std::move(line));
  }
  return script;
}

Script ReadScript(const std::string& path, std::vector<std::string>& errors) {
  // Binary mode keeps CR characters; ParseScript strips them per line.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path + ": cannot be read");
    return {path, {}};
  }
  std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ParseScript(path, contents, errors);
}

}  // namespace scenario
