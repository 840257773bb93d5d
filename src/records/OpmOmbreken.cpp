#include "records/OpmOmbreken.h"

#include <algorithm>
#include <utility>

#include "base/CodePage.h"
#include "base/Tekenset.h"
#include "platform/runtime/LineBreak.h"
#include "platform/runtime/Text.h"

namespace {

constexpr size_t kBreedte = 80;

// How many characters from p fill at most a line once stored: a character
// that code page 437 writes as several takes that many of the line.
size_t RegelVanaf(std::string_view tekst, size_t p) {
  size_t breedte = 0;
  size_t eind = p;
  while (eind < tekst.size() && breedte + static_cast<size_t>(DosBreedte(tekst[eind])) <= kBreedte) {
    breedte += static_cast<size_t>(DosBreedte(tekst[eind++]));
  }
  return eind - p;
}

// Whether the run c, which ends at `na` in the text, ends where a word
// does: at the end of the text, before a blank or before a line break (not
// between the CR and LF of one).
bool EindigtBijWoordgrens(std::string_view tekst, std::string_view c, size_t na) {
  if (na >= tekst.size() || tekst[na] == ' ' || c.back() == ' ') return true;
  return rt::LineBreakAt(tekst, na) > 0 && !(c.back() == '\r' && tekst[na] == '\n');
}

// How many of the blanks from p a line that begins there after a line break
// keeps: all of them, typed as text, when a word follows them that fits on
// the line with them. None when they end the text or a typed line, or when
// the word would have to be cut for them: a word is cut only where it is
// longer than a whole line.
size_t Inspringing(std::string_view tekst, size_t p) {
  const size_t woord = tekst.find_first_not_of(' ', p);
  if (woord == std::string_view::npos || rt::LineBreakAt(tekst, woord) > 0) return 0;
  const size_t einde = std::min({tekst.find(' ', woord), rt::FindLineBreak(tekst, woord), tekst.size()});
  return einde - p <= RegelVanaf(tekst, p) ? woord - p : 0;
}

}  // namespace

OmgebrokenOpmerking OmbreekOpmerking(std::string_view tekst) {
  OmgebrokenOpmerking uit;
  size_t p = 0;
  auto slaBlankOver = [&] {
    while (p < tekst.size() && tekst[p] == ' ') ++p;
  };
  bool vorigeGesneden = false;
  for (size_t k = 0; k < uit.regels.size(); ++k) {
    const size_t inspringing = k > 0 && BegintNaRegelbreuk(uit.regels[k - 1]) ? Inspringing(tekst, p) : 0;
    if (inspringing == 0) slaBlankOver();
    const std::string_view c = tekst.substr(std::min(p, tekst.size()), RegelVanaf(tekst, p));
    const size_t na = p + c.size();
    std::string regel;
    bool gesneden = false;
    if (c.empty()) {
      // The text is used up: the line stays empty.
    } else if (EindigtBijWoordgrens(tekst, c, na)) {
      regel = rt::RTrim(c);
    } else if (c.back() == '\r' && tekst[na] == '\n') {
      // A line break is two characters that stay together: the line ends
      // before it.
      regel = rt::RTrim(c.substr(0, c.size() - 1));
    } else {
      // The word that crosses the end of the line moves whole to the next,
      // from the last blank or from just after the last line break.
      const size_t blank = c.rfind(' ');
      const size_t breuk = c.find_last_of("\r\n");
      if (breuk != std::string_view::npos && (blank == std::string_view::npos || breuk > blank)) {
        regel = std::string(c.substr(0, breuk + 1));
      } else if (blank != std::string_view::npos) {
        regel = rt::RTrim(c.substr(0, blank));
      } else {
        regel = std::string(c);
        gesneden = true;
      }
    }
    // A word cut in the last line is lost beyond it, which the rest says.
    if (gesneden && !vorigeGesneden && k + 1 < uit.regels.size()) uit.gesplitst.push_back(p);
    vorigeGesneden = gesneden;
    p += regel.size();
    uit.regels[k] = std::move(regel);
  }
  slaBlankOver();
  uit.rest = std::string(tekst.substr(std::min(p, tekst.size())));
  return uit;
}

bool BegintNaRegelbreuk(std::string_view vorige) { return rt::EndsWithLineBreak(vorige); }

std::string_view GelezenRegel(bool naRegelbreuk, std::string_view metInspringing) {
  if (naRegelbreuk) return metInspringing;
  return metInspringing.substr(std::min(metInspringing.find_first_not_of(' '), metInspringing.size()));
}

bool RegelHoudtBytes(std::string_view dos, std::string_view vorige, std::string_view nieuw) {
  const bool naRegelbreuk = BegintNaRegelbreuk(rt::RTrimView(vorige));
  return HoudtBytes(GelezenRegel(naRegelbreuk, dos), GelezenRegel(naRegelbreuk, rt::RTrimView(nieuw)));
}

bool RegelsRakenBijBreuk(std::string_view vorige, std::string_view volgende) {
  return BegintNaRegelbreuk(vorige) || rt::StartsWithLineBreak(volgende);
}
