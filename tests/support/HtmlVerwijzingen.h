#pragma once
// What a browser makes of the lines of an HTML page: whether every "&"
// begins a whole character reference on its line, and the page's text as
// the browser flows it, where a line end is a blank like any other.
#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

// The first line of the page holding an "&" that begins no "&name;" or
// "&#number;"; "" when there is none.
inline std::string GebrokenVerwijzing(std::string_view html) {
  for (size_t begin = 0; begin < html.size();) {
    const size_t einde = std::min(html.find("\r\n", begin), html.size());
    const std::string_view regel = html.substr(begin, einde - begin);
    for (size_t i = 0; i < regel.size(); ++i) {
      if (regel[i] != '&') continue;
      size_t j = i + 1;
      if (j < regel.size() && regel[j] == '#') ++j;
      while (j < regel.size() && std::isalnum(static_cast<unsigned char>(regel[j]))) ++j;
      if (j == i + 1 || j >= regel.size() || regel[j] != ';') return std::string(regel);
    }
    begin = einde + 2;
  }
  return "";
}

// The page with every run of blanks and line ends as one blank, and none at
// its start or end: each word of the text must stand in it whole.
inline std::string Doorlopend(std::string_view html) {
  std::string tekst;
  bool wit = false;
  for (char c : html) {
    if (c == ' ' || c == '\r' || c == '\n') {
      wit = true;
      continue;
    }
    if (wit && !tekst.empty()) tekst += ' ';
    wit = false;
    tekst += c;
  }
  return tekst;
}

}  // namespace testsupport
