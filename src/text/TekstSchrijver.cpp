#include "text/TekstSchrijver.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/LineBreak.h"

namespace {

constexpr int16_t kWaar = -1;
constexpr std::string_view kRegelEinde = "\r\n";

files::Error& schrijfFout() {
  static files::Error fout;
  return fout;
}

// The lines written are gathered here and printed at each paragraph end:
// the reports make many calls with a few words each, so the buffer is a
// plain one that appends without the checks of a string. uitvoerNr is the
// file they are for.
class Regels {
 public:
  void append(std::string_view tekst) {
    // An empty text may have no bytes at all to copy from, nor the buffer
    // any room yet to copy to.
    if (tekst.empty()) return;
    std::memcpy(plek(tekst.size()), tekst.data(), tekst.size());
    grootte_ += tekst.size();
    laatste_ = tekst.back();
  }
  void append(char teken) {
    *plek(1) = teken;
    ++grootte_;
    laatste_ = teken;
  }
  void append(size_t aantal, char teken) {
    if (aantal == 0) return;
    std::memset(plek(aantal), teken, aantal);
    grootte_ += aantal;
    laatste_ = teken;
  }
  // The last character written, also when it has gone to the file.
  char laatste() const { return laatste_; }
  std::string_view inhoud() const { return {data_.data(), grootte_}; }
  size_t size() const { return grootte_; }
  bool empty() const { return grootte_ == 0; }
  void clear() { grootte_ = 0; }

 private:
  char* plek(size_t aantal) {
    if (grootte_ + aantal > data_.size()) data_.resize(std::max(2 * data_.size(), grootte_ + aantal + 16384));
    return data_.data() + grootte_;
  }
  std::vector<char> data_;
  size_t grootte_ = 0;
  char laatste_ = '\n';
};

Regels uitvoer;
int16_t uitvoerNr = 0;
constexpr size_t kVolUitvoer = 8192;

// The text of a call with the held-back word before it; kept between calls
// so that its memory is reused.
std::string werk;

void schrijf(std::string_view tekst) { uitvoer.append(tekst); }

std::string_view zonderVoorloop(std::string_view tekst) {
  size_t eerste = tekst.find_first_not_of(' ');
  return eerste == std::string_view::npos ? std::string_view() : tekst.substr(eerste);
}

void spaties(int aantal) {
  if (aantal > 0) uitvoer.append(static_cast<size_t>(aantal), ' ');
}

// The held-back word after a blank, or, when that does not fit, on a new
// line at the margin it was held back under.
void schrijfRest(Hoofdmodule& hm, int breedte) {
  std::string& rest = hm.RestTekst;
  if (static_cast<int>(rest.size()) + 1 > breedte - hm.UitvoerKolom) {
    schrijf(kRegelEinde);
    spaties(hm.VorigeInspr);
    hm.UitvoerKolom = hm.VorigeInspr;
  } else {
    schrijf(" ");
    ++hm.UitvoerKolom;
  }
  schrijf(rest);
  hm.UitvoerKolom = static_cast<int16_t>(hm.UitvoerKolom + rest.size());
  rest.clear();
}

// Write errors are not reported here: the first one is kept for the report
// writer, which reports it when it closes its file.
void druk(std::string_view tekst) {
  files::Error fout = files::Print(uitvoerNr, tekst);
  if (fout.failed() && schrijfFout().ok()) schrijfFout() = std::move(fout);
}

void verstuur() {
  if (uitvoer.empty()) return;
  druk(uitvoer.inhoud());
  uitvoer.clear();
}

// Prints the gathered lines when the call ends a paragraph or when they
// have grown large.
class Verstuur {
 public:
  explicit Verstuur(bool alinea) : alinea_(alinea) {
    if (HM().UitvoerNr != uitvoerNr) {
      verstuur();
      uitvoerNr = HM().UitvoerNr;
    }
  }
  ~Verstuur() {
    if (alinea_ || uitvoer.size() >= kVolUitvoer) verstuur();
  }

 private:
  bool alinea_;
};

// The common call: text added in mid-line, its last word held back, and the
// rest fitting before the line width. Laid out as the general path in
// SchrijfTekst would lay it out, without first gathering the held-back word
// and the text; false, with nothing changed, for any other call.
bool inDeRegel(std::string_view tekst, bool samen, Hoofdmodule& hm) {
  std::string& rest = hm.RestTekst;
  std::string_view scheiding, geschreven = tekst, nieuweRest;
  if (!(samen && tekst.back() == ' ')) {
    const auto* gevonden = static_cast<const char*>(memrchr(tekst.data(), ' ', tekst.size()));
    const size_t blank = gevonden ? static_cast<size_t>(gevonden - tekst.data()) : std::string_view::npos;
    if (blank != std::string_view::npos) {
      scheiding = samen ? "" : " ";
      geschreven = tekst.substr(0, blank);
      nieuweRest = tekst.substr(blank + 1);
    } else if (!samen) {
      // The blank before the text is the last one: all of it is held back.
      geschreven = {};
      nieuweRest = tekst;
    } else if (!rest.empty()) {
      // Glued to a held-back word: the two are held back as one.
      if (rest.find(' ') != std::string::npos) return false;
      rest.append(tekst);
      hm.VorigeInspr = hm.HangInspr;
      return true;
    }
  }
  const size_t voorRest = rest.empty() ? 0 : rest.size() + 1;
  const size_t lengte = voorRest + scheiding.size() + geschreven.size();
  if (static_cast<int>(lengte) > hm.RegelBreedte - hm.UitvoerKolom) return false;
  if (voorRest > 0) {
    uitvoer.append(' ');
    uitvoer.append(rest);
  }
  uitvoer.append(scheiding);
  uitvoer.append(geschreven);
  rest.assign(nieuweRest);
  hm.UitvoerKolom = static_cast<int16_t>(hm.UitvoerKolom + lengte);
  hm.VorigeInspr = hm.HangInspr;
  return true;
}

// Blanks typed after a line break indent the line they begin, from the
// margin, where the word after them fits beside them (in an HTML page as
// blanks the browser keeps): writes the margin and the indent and takes the
// blanks off the text. A word that does not fit so starts at the margin, as
// it would without them.
bool springIn(std::string_view& tekst, Hoofdmodule& hm) {
  const size_t inspringing = tekst.find_first_not_of(' ');
  if (inspringing == 0) return false;
  const size_t woord = std::min(tekst.find(' ', inspringing), tekst.size()) - inspringing;
  const int kolom = std::max<int>(hm.UitvoerKolom, hm.HangInspr);
  if (kolom + static_cast<int>(inspringing + woord) > hm.RegelBreedte) {
    tekst.remove_prefix(inspringing);
    return false;
  }
  spaties(kolom - hm.UitvoerKolom);
  for (size_t i = 0; i < inspringing; ++i) schrijf(hm.HtmlRegels ? "&nbsp;" : " ");
  hm.UitvoerKolom = static_cast<int16_t>(kolom + static_cast<int>(inspringing));
  tekst.remove_prefix(inspringing);
  return true;
}

// A text without line breaks: what SchrijfTekst does with each piece of a
// text between its breaks.
void schrijfStuk(std::string_view tekst, int16_t einde, int16_t aaneen) {
  Verstuur verstuur(einde == kWaar);
  Hoofdmodule& hm = HM();
  // Right after a break the line is still empty: a text that brings
  // nothing leaves it so (its margin too), and the paragraph's end was
  // written with the break.
  if (hm.NaRegelbreuk) {
    if (zonderVoorloop(tekst).empty()) {
      if (einde == kWaar) {
        hm.NaRegelbreuk = false;
        hm.VorigeInspr = hm.HangInspr;
      }
      return;
    }
    hm.NaRegelbreuk = false;
    if (springIn(tekst, hm)) aaneen = kWaar;
  }
  const int breedte = hm.RegelBreedte;
  const int marge = hm.HangInspr;
  bool samen = aaneen == kWaar;
  if (einde != kWaar && hm.UitvoerKolom > marge && !tekst.empty() && inDeRegel(tekst, samen, hm)) return;

  // A word still held back at or left of the margin: the margin moved right
  // in mid-line, or a wrap left the word at the start of a line. It is the
  // last word of the line's text, so it is written first, after one blank
  // when text precedes it on the line and at the margin when only blanks
  // do; the call's text then follows it as anywhere else.
  if (hm.UitvoerKolom <= marge && !hm.RestTekst.empty()) {
    if (hm.UitvoerKolom > hm.VorigeInspr) {
      schrijfRest(hm, breedte);
    } else {
      spaties(marge - hm.UitvoerKolom);
      schrijf(hm.RestTekst);
      hm.UitvoerKolom = static_cast<int16_t>(marge + hm.RestTekst.size());
      hm.RestTekst.clear();
    }
  }
  // At the line start the first text needs no separating blank.
  if (hm.UitvoerKolom <= marge) samen = true;

  if (tekst.empty() && einde == kWaar) {
    if (!hm.RestTekst.empty()) schrijfRest(hm, breedte);
    schrijf(kRegelEinde);
    hm.UitvoerKolom = 0;
    hm.RestTekst.clear();
    hm.VorigeInspr = hm.HangInspr;
    return;
  }

  // The loop below walks the text as a view.
  werk.clear();
  if (!hm.RestTekst.empty()) {
    werk += ' ';
    werk += hm.RestTekst;
    if (!samen) werk += ' ';
  } else if (!samen) {
    werk += ' ';
  }
  werk += tekst;
  std::string_view t = werk;

  // Hold the last word back unless the paragraph ends here or the text ends
  // in a blank that the next text is to be joined to.
  hm.RestTekst.clear();
  if (einde != kWaar && !(!t.empty() && t.back() == ' ' && samen)) {
    size_t blank = t.find_last_of(' ');
    if (blank != std::string_view::npos) {
      hm.RestTekst.assign(zonderVoorloop(t.substr(blank + 1)));
      t = t.substr(0, blank);
    }
  }

  if (hm.UitvoerKolom < marge) {
    spaties(marge - hm.UitvoerKolom);
    hm.UitvoerKolom = static_cast<int16_t>(marge);
  }

  while (!t.empty()) {
    int ruimte = breedte - hm.UitvoerKolom;
    bool opMarge = hm.UitvoerKolom == marge;
    // A margin at or beyond the line width leaves no room to wrap into: the
    // words are then written unwrapped rather than looping for ever.
    bool ombreken = static_cast<int>(t.size()) > ruimte && !(ruimte <= 0 && opMarge);
    size_t voor = ruimte > 0 ? static_cast<size_t>(ruimte) : 0;
    size_t blank = ombreken && voor > 0 ? t.substr(0, voor).find_last_of(' ') : std::string_view::npos;
    // A browser flows the lines of an HTML page and shows a line end as a
    // blank: there a line ends only at a blank, of the text or at the end of
    // the line, and a word longer than the room, or joined to the text
    // before it, stays whole on the line it starts.
    if (ombreken && blank == std::string_view::npos && hm.HtmlRegels && (opMarge || uitvoer.laatste() != ' ')) {
      blank = t.find(' ');
      ombreken = blank != std::string_view::npos;
    }
    if (ombreken) {
      std::string_view stuk;
      if (blank == std::string_view::npos) {
        if (opMarge) {
          stuk = zonderVoorloop(t.substr(0, voor));
          t = zonderVoorloop(t.substr(voor));
        }
      } else {
        stuk = t.substr(0, blank);
        t = zonderVoorloop(t.substr(blank + 1));
      }
      schrijf(stuk);
      schrijf(kRegelEinde);
      spaties(marge);
      hm.UitvoerKolom = static_cast<int16_t>(marge);
    } else {
      std::string_view stuk = (opMarge && aaneen != kWaar) ? zonderVoorloop(t) : t;
      schrijf(stuk);
      hm.UitvoerKolom = static_cast<int16_t>(hm.UitvoerKolom + stuk.size());
      t = {};
    }
  }

  if (einde == kWaar) {
    schrijf(kRegelEinde);
    hm.UitvoerKolom = 0;
  }
  hm.VorigeInspr = hm.HangInspr;
}

std::string_view zonderNaloop(std::string_view tekst) {
  size_t laatste = tekst.find_last_not_of(' ');
  return laatste == std::string_view::npos ? std::string_view() : tekst.substr(0, laatste + 1);
}

// A break in the text ends the line: stuk, the text before it, goes on the
// line as the last text of a paragraph would, and the line ends. A line
// that holds nothing yet has nothing to end, unless a break began it: two
// breaks make an empty line.
void breekRegel(std::string_view stuk, int16_t aaneen) {
  Hoofdmodule& hm = HM();
  if (stuk.empty() && hm.UitvoerKolom == 0 && hm.RestTekst.empty()) {
    if (hm.NaRegelbreuk) schrijf(kRegelEinde);
    hm.VorigeInspr = hm.HangInspr;
  } else {
    schrijfStuk(stuk, kWaar, aaneen);
  }
  hm.NaRegelbreuk = true;
}

}  // namespace

void SchrijfTekst(std::string_view tekst, int16_t einde, int16_t aaneen) {
  size_t breuk = rt::FindLineBreak(tekst);
  if (breuk == std::string_view::npos) return schrijfStuk(tekst, einde, aaneen);

  // Each line after a break starts at the margin: blanks before a break are
  // left out, those after one indent the line, and the text after it joins
  // nothing.
  Verstuur verstuur(einde == kWaar);
  breekRegel(zonderNaloop(tekst.substr(0, breuk)), aaneen);
  for (;;) {
    tekst = tekst.substr(breuk + rt::LineBreakAt(tekst, breuk));
    breuk = rt::FindLineBreak(tekst);
    if (breuk == std::string_view::npos) break;
    breekRegel(zonderNaloop(tekst.substr(0, breuk)), kWaar);
  }
  schrijfStuk(tekst, einde, kWaar);
}

bool SchrijfHeleRegels(std::string_view regels, size_t langste) {
  Hoofdmodule& hm = HM();
  // With nothing on the line and no margin, each call would write its text
  // as it is and end the line, as long as the text fits the width.
  if (hm.UitvoerKolom != 0 || !hm.RestTekst.empty() || hm.HangInspr != 0 || hm.RegelBreedte <= 0 ||
      langste > static_cast<size_t>(hm.RegelBreedte)) {
    return false;
  }
  // What the writer still holds goes first; the lines follow without
  // passing through its buffer.
  Verstuur klaar(true);
  verstuur();
  druk(regels);
  hm.VorigeInspr = hm.HangInspr;
  hm.NaRegelbreuk = false;
  return true;
}

files::Error NeemSchrijfFout() {
  verstuur();
  return std::exchange(schrijfFout(), files::Error{});
}

void VerstuurTekst() { verstuur(); }

void ZetInspringing(int16_t modus, int16_t n) {
  Hoofdmodule& hm = HM();
  hm.VorigeInspr = hm.HangInspr;
  hm.HangInspr = modus == kWaar ? n : static_cast<int16_t>(hm.HangInspr + n);
}

std::string HtmlTekst(std::string_view tekst) {
  std::string result;
  result.reserve(tekst.size());
  VoegHtmlTekstToe(result, tekst);
  return result;
}

void VoegHtmlTekstToe(std::string& doel, std::string_view tekst) {
  // Named references of the letters 192..255; empty where the character is
  // copied as it is.
  static constexpr std::string_view kLetters[64] = {
      "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",
      "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "",       "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
      "Ouml",   "",       "",       "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "",       "szlig",  "agrave",
      "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",
      "igrave", "iacute", "icirc",  "iuml",   "",       "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",
      "",       "",       "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "",       "yuml"};
  // The characters copied as they are go in runs: the HTML reports pass
  // every name and place through here.
  auto gewoon = [](unsigned char code) {
    return code != '&' && code != '<' && code != '>' && code != '"' && code != '\r' && code != '\n' &&
           (code < 192 || kLetters[code - 192].empty());
  };
  size_t i = 0;
  while (i < tekst.size()) {
    size_t j = i;
    while (j < tekst.size() && gewoon(static_cast<unsigned char>(tekst[j]))) ++j;
    doel.append(tekst.substr(i, j - i));
    if (j == tekst.size()) break;
    const auto code = static_cast<unsigned char>(tekst[j]);
    switch (code) {
      case '&': doel += "&amp;"; break;
      case '<': doel += "&lt;"; break;
      case '>': doel += "&gt;"; break;
      case '"': doel += "&quot;"; break;
      // A line break shows as one in the browser too; the file's line ends
      // there as the text writer ends it.
      case '\r':
      case '\n':
        doel += "<BR>";
        doel += kRegelEinde;
        j += rt::LineBreakAt(tekst, j) - 1;
        break;
      default:
        doel += '&';
        doel += kLetters[code - 192];
        doel += ';';
    }
    i = j + 1;
  }
}
