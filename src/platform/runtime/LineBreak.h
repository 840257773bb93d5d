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

inline constexpr std::string_view kBlanksAndBreaks = " \r\n";

// The text without the blanks and breaks at its end.
inline std::string_view TrimBlanksAndBreaksAtEnd(std::string_view text) {
  const size_t last = text.find_last_not_of(kBlanksAndBreaks);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The text without the breaks at its start and end, nor the blanks that
// end a line there. Blanks typed after the last break at its start are text
// and stay, as do those at the start of a text that begins without a break.
inline std::string_view TrimBreaks(std::string_view text) {
  text = TrimBlanksAndBreaksAtEnd(text);
  if (text.empty()) return text;
  const size_t first = text.find_first_not_of(kBlanksAndBreaks);
  const size_t lastBreak = text.find_last_of("\r\n", first);
  return lastBreak == std::string_view::npos ? text : text.substr(lastBreak + 1);
}

}  // namespace rt
