/*
 * Checks SetLijstSamenvoegen, which merges three numbered lists of set entries: the file as it now
 * stands on disk, the list as this program read it earlier, and the list this program holds now.
 * Each case gives the three lists and the expected result as plain strings. The helpers turn those
 * strings into numbered lists and turn the merged result back into strings. A failing case is
 * reported by its description.
 */
#include "settings/SetLijstSamenvoegen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Vector entry i goes to position i + 1, so position 0 is never filled here.
SetRegelLijst lijst(const std::vector<std::string>& regels) {
  SetRegelLijst l;
  for (size_t i = 0; i < regels.size(); ++i) l[i + 1] = regels[i];
  return l;
}

// Renders each non-empty entry as "position=text", so a comparison checks both the text and the
// place of each entry. For example, entries A, empty and C at positions 1 to 3 give {"1=A",
// "3=C"}. Gaps therefore compare equal whatever the list's size.
std::vector<std::string> regels(const SetRegelLijst& l) {
  std::vector<std::string> r;
  for (size_t i = 1; i < l.size(); ++i) {
    if (!l[i].empty()) r.push_back(std::to_string(i) + "=" + l[i]);
  }
  return r;
}

TEST(SetLijstSamenvoegen, EachProgramsAdditionsAndRemovalsSurviveTheOthers) {
  // The fields hold, in order: the file as it stands now, the list as this program read it, this
  // program's list now, and the merged list expected. For example, in the fourth case this program
  // dropped "b,x" from position 2 and the other added X at position 4. The expected {"A", "X",
  // "C"} shows X moved into the freed position.
  const struct {
    const char* wat;
    std::vector<std::string> bestand, basis, eigen, verwacht;
  } gevallen[] = {
      {"the file as this program left it: its own list, entries moved and all",
       {"A,a", "B", "C"},
       {"A,a", "B", "C"},
       {"C,", "B"},
       {"C,", "B"}},
      {"both added a set", {"A", "B", "X,elders"}, {"A", "B"}, {"A", "B", "N,hier"}, {"A", "B", "X,elders", "N,hier"}},
      {"the other took one off, this one added", {"A", "C"}, {"A", "B", "C"}, {"A", "B", "C", "N"}, {"A", "C", "N"}},
      {"this one took one off (known by its name in any letters), the other added: the last fills the gap",
       {"A", "b,x", "C", "X"},
       {"A", "b,x", "C"},
       {"A", "C"},
       {"A", "X", "C"}},
      {"both took the same set off, the other added", {"A", "C", "X"}, {"A", "B", "C"}, {"A", "C"}, {"A", "C", "X"}},
      {"both listed a set of one name: once", {"A", "N,elders"}, {"A"}, {"A", "N,hier"}, {"A", "N,elders"}},
      {"this one took a set off, the other took it off too and listed a new one of the name: the new one stays",
       {"A", "N,nieuw"},
       {"A", "N,oud"},
       {"A"},
       {"A", "N,nieuw"}},
      {"both listed a new set of a name they took off: the other's, once",
       {"N,ander"},
       {"N,oud"},
       {"N,mijn"},
       {"N,ander"}},
      {"this one listed a new set of a name it took off, the other took another off",
       {"N,oud", "Z"},
       {"N,oud", "Y", "Z"},
       {"Z,", "Y", "N,mijn"},
       {"Z", "N,mijn"}},
      {"the entry this one took off was moved by the other (capitals, a comma added): still the same set",
       {"X,"},
       {"A", "x"},
       {"A"},
       {}},
      {"an entry whose description holds a character code page 437 lacks, as the file gives it back, is this "
       "program's own entry: it keeps its place",
       {"A,C=uro", "B", "X"},
       {"A,C=uro", "B"},
       {"A,\x80uro", "B"},
       {"A,C=uro", "B", "X"}},
      {"a name listed twice by this program stays twice",
       {"A", "B", "X"},
       {"A", "B"},
       {"A", "B", "A,tweede"},
       {"A", "B", "X", "A,tweede"}},
  };
  for (const auto& g : gevallen) {
    // The expectation is rendered with the same helpers, so a case's expected list is compared
    // position by position.
    EXPECT_EQ(regels(SetLijstSamenvoegen(lijst(g.bestand), lijst(g.basis), lijst(g.eigen))), regels(lijst(g.verwacht)))
        << g.wat;
  }
}

}  // namespace
