#pragma once
// Line breaks inside a text: CR LF, as Enter types it in a multi-line box,
// or a CR or an LF alone, as other programs write them. Every reader of a
// break (the boxes, the message box, the text writer, the exports, the
// remarks) asks here. Inline: the text writer looks for breaks in every
// text of every report.
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace rt {

// The length of the break that starts at i: 2 for CR LF, 1 for a lone CR or
// LF, 0 when none starts there (or i lies past the end).
inline size_t LineBreakAt(std::string_view text, size_t i) {
  if (i >= text.size()) return 0;
  if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
  return text[i] == '\n' ? 1 : 0;
}

// Where the first break at or after `from` begins; npos when there is none.
// Each sign is looked for with the library's fast search.
inline size_t FindLineBreak(std::string_view text, size_t from = 0) {
  return std::min(text.find('\r', from), text.find('\n', from));
}

inline bool StartsWithLineBreak(std::string_view text) { return LineBreakAt(text, 0) > 0; }
inline bool EndsWithLineBreak(std::string_view text) {
  return !text.empty() && (text.back() == '\r' || text.back() == '\n');
}

// The text without the blanks and breaks at its start and end.
inline std::string_view TrimBlanksAndBreaks(std::string_view text) {
  constexpr std::string_view kRand = " \r\n";
  const size_t begin = text.find_first_not_of(kRand);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(kRand) - begin + 1);
}

}  // namespace rt
