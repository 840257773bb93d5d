/*
 * Columns count from the start of the text, so "ab\tc" becomes "ab", six blanks, then "c".
 */
#include "platform/runtime/Tabs.h"

namespace rt {

std::string ExpandTabs(std::string_view text) {
  std::string expanded;
  expanded.reserve(text.size());
  for (char c : text) {
    if (c == '\t') {
      expanded.append(kTabStop - expanded.size() % kTabStop, ' ');
    } else {
      expanded += c;
    }
  }
  return expanded;
}

}  // namespace rt
