#pragma once
// Whether an HTML page keeps its character references whole where the text
// writer cut a long word: every "&" begins a whole one on its line.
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

}  // namespace testsupport
