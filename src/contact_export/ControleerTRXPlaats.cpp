/*
 * Matches one own place record to an entry of TRX().Plaatsen in four stages and asks the user
 * wherever the match is uncertain. normaliseer first brings the own province and country to the
 * codes of the province and country tables. The search then compares name, country and province,
 * then tries the kGelijkwaardig spellings, and finally offers the ExpTRXCorr correction form or
 * appending the place under its own name. The TRX tables must be loaded before a call, because
 * every stage reads them.
 */
#include "contact_export/ControleerTRXPlaats.h"

#include <cctype>
#include <string>

#include "base/Opmaak.h"
#include "contact_export/ExpTRXCorr.h"
#include "contact_export/TRXTabellen.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "records/RecordBestand.h"

namespace {

constexpr char kCR = '\r';

struct Plaats {
  std::string naam;
  std::string prov;
  std::string land;
};

// The code of the first entry of a province or country table whose code
// (or, by name, whose name) equals the text, case ignored; empty when none.
std::string zoekCode(const std::vector<std::string>& tabel, const std::string& tekst, bool opNaam) {
  // The text is trimmed and upper-cased, and each table field is upper-cased before the compare.
  // The search starts at entry 1, as do all table searches here, so entry 0 is never matched.
  std::string gezocht = rt::UCase(rt::Trim(tekst));
  for (size_t i = 1; i < tabel.size(); ++i) {
    std::string veld = opNaam ? TRXNaam(tabel[i]) : TRXCode(tabel[i]);
    if (rt::UCase(veld) == gezocht) return TRXCode(tabel[i]);
  }
  return {};
}

// Only a text that rt::Val reads as a number above zero counts, so "0" does not.
bool begintMetGetal(const std::string& tekst) { return rt::Val(tekst) > 0; }

struct ProvincieVertaling {
  const char* prov;
  const char* nieuw;
  const char* land;
};

// The first entry whose prov equals the province wins. An empty nieuw clears the province and
// keeps only the country, so "GL" becomes "GE" in "NL", while "UK" becomes country "GB" with no
// province.
constexpr ProvincieVertaling kVertalingen[] = {
    {"GR", "GR", "NL"}, {"FR", "FR", "NL"}, {"DR", "DR", "NL"}, {"OV", "OV", "NL"}, {"GE", "GE", "NL"},
    {"UT", "UT", "NL"}, {"NH", "NH", "NL"}, {"ZH", "ZH", "NL"}, {"ZE", "ZE", "NL"}, {"NB", "NB", "NL"},
    {"LI", "LI", "NL"}, {"GL", "GE", "NL"}, {"U", "UT", "NL"},  {"ZL", "ZE", "NL"}, {"L", "LI", "NL"},
    {"B", "", "B"},     {"F", "", "F"},     {"D", "", "D"},     {"DU", "", "D"},    {"GB", "", "GB"},
    {"UK", "", "GB"},   {"US", "", "USA"},  {"VS", "", "USA"},
};

std::string vervang(const std::string& code, std::initializer_list<std::pair<const char*, const char*>> paren) {
  for (const auto& [oud, nieuw] : paren) {
    if (code == oud) return nieuw;
  }
  return code;
}

// Stage 1: the own province and country in the service's codes.
void normaliseer(Plaats& p) {
  // A missing province is looked for in the name by SplitsNaamDelen, which may also yield the
  // country.
  if (p.prov.empty()) SplitsNaamDelen(p.naam, p.prov, p.land);
  // With neither a province nor a country, the country defaults to "NL".
  if (p.prov.empty() && p.land.empty()) p.land = "NL";
  if (p.land.empty() && !p.prov.empty()) {
    if (begintMetGetal(p.prov)) {
      p.land = "F";
    } else {
      for (const auto& v : kVertalingen) {
        if (p.prov == v.prov) {
          p.prov = v.nieuw;
          p.land = v.land;
          break;
        }
      }
    }
  }
  // A province that no rule above turned into a country is taken as the country code itself. For
  // example "CH", which is not in kVertalingen, becomes country "CH" with no province.
  if (p.land.empty() && !p.prov.empty()) {
    p.land = p.prov;
    p.prov.clear();
  }
  const auto& tabellen = TRX();
  // Short codes other than "NL" are looked up by code. When none is found, five spellings are
  // replaced and any other code is kept.
  if (p.land != "NL" && p.land.size() <= 3) {
    std::string code = zoekCode(tabellen.Landen, p.land, false);
    p.land =
        !code.empty() ? code : vervang(p.land, {{"DLD", "D"}, {"BRD", "D"}, {"DDR", "D"}, {"FRA", "F"}, {"BEL", "B"}});
  }
  // A longer text is looked up as a country name, and an unknown name falls back to "NL".
  if (p.land.size() > 3) {
    std::string code = zoekCode(tabellen.Landen, p.land, true);
    p.land = !code.empty() ? code : "NL";
  }
  if (p.prov.size() <= 3) {
    std::string code = zoekCode(tabellen.Provincies, p.prov, false);
    if (!code.empty()) {
      p.prov = code;
    } else if (p.land == "NL") {
      p.prov = vervang(p.prov, {{"U", "UT"}, {"L", "LI"}, {"GL", "GE"}, {"ZL", "ZE"}, {"F", "FR"}, {"G", "GR"}});
    }
  } else {
    // A province longer than three characters is looked up by name and is left empty when no entry
    // has that name.
    p.prov = zoekCode(tabellen.Provincies, p.prov, true);
  }
}

struct Gelijkwaardig {
  std::initializer_list<const char*> varianten;
  const char* naam;
  const char* prov;
  const char* land;
};

const Gelijkwaardig kGelijkwaardig[] = {
    {{"'S-GRAVENHAGE", "'S GRAVENHAGE", "'S-HAGE", "'S HAGE", "DEN HAAG"}, "Gravenhage, 's-", "ZH", "NL"},
    {{"'S-HERTOGENBOSCH", "'S HERTOGENBOSCH", "'S-BOSCH", "'S BOSCH", "DEN BOSCH"}, "Hertogenbosch, 's-", "NB", "NL"},
    {{"DEN HELDER"}, "Helder, Den", "NH", "NL"},
    {{"JAKARTA", "DJAKARTA", "BATAVIA"}, "Jakarta", "DJR", "RI"},
    {{"LUIK", "L\xDCTTICH", "LUTTICH", "LI\xC8GE", "LIEGE"}, "Li\xE8ge", "BLG", "B"},
    {{"CLEVE", "KLEEF"}, "Cleve", "DNW", "D"},
};

// The own name with its province code, as the questions show it.
std::string eigenNaam(const std::string& naam, const std::string& prov) {
  return prov.empty() ? naam : naam + " " + prov;
}

// The entry is the name padded to 25 characters, the province padded to 3, then three blanks. The
// new entry's index is taken from AantalTRXPlaatsen after the append.
int16_t voegEigenPlaatsToe(const std::string& naam, const std::string& prov) {
  auto& plaatsen = TRX().Plaatsen;
  std::string entry = naam.substr(0, 25);
  entry.resize(25, ' ');
  std::string code = prov.substr(0, 3);
  code.resize(3, ' ');
  plaatsen.push_back(entry + code + "   ");
  return static_cast<int16_t>(TRX().AantalTRXPlaatsen());
}

}  // namespace

int16_t ControleerTRXPlaats(int16_t nr, std::string* gelezenNaam) {
  // A place that cannot be read has no name to match or to send: the read's
  // message has been shown, and the export stops as for a person it cannot
  // read.
  std::string naam, prov;
  if (PlaatsMV77().NaamEnProv(nr, naam, prov) == records::Gelezen::Leesfout) return -2;
  // The untrimmed name goes to the caller before normalising changes anything.
  if (gelezenNaam) *gelezenNaam = naam;
  const std::string eigen = rt::Trim(naam);
  const std::string eigenProv = rt::UCase(prov);
  const std::string nrTekst = rt::CStr(nr);
  Plaats p{eigen, eigenProv, ""};
  normaliseer(p);

  const auto& tabel = TRX().Plaatsen;
  // Unlike stage 2, the name is compared with its case, and all three fields must be equal. 0
  // means nothing was found.
  auto zoekExact = [&](const Plaats& gezocht) -> int16_t {
    for (size_t i = 1; i < tabel.size(); ++i) {
      if (TRXPlaatsNaam(tabel[i]) == gezocht.naam && TRXPlaatsLand(tabel[i]) == gezocht.land &&
          TRXPlaatsProv(tabel[i]) == gezocht.prov) {
        return static_cast<int16_t>(i);
      }
    }
    return 0;
  };

  // Stage 2: by name and country, then province (or the user's word).
  std::string naamGroot = rt::UCase(p.naam);
  for (size_t i = 1; i < tabel.size(); ++i) {
    // Name, ignoring case, and country must match. An equal province returns at once, and a known
    // but different province skips the entry. With an empty province, every candidate is offered
    // in turn until the user answers yes.
    if (rt::UCase(TRXPlaatsNaam(tabel[i])) != naamGroot || TRXPlaatsLand(tabel[i]) != p.land) continue;
    if (TRXPlaatsProv(tabel[i]) == p.prov) return static_cast<int16_t>(i);
    if (!p.prov.empty()) continue;
    std::string vraag = "Gevonden: " + TRXPlaatsNaam(tabel[i]) + "," + TRXPlaatsProv(tabel[i]) + "," +
                        TRXPlaatsLand(tabel[i]) + kCR + kCR + "Is dit de juiste provincie voor plaatscode " + nrTekst +
                        " - " + eigenNaam(eigen, eigenProv) + " ?";
    if (forms::MsgBox(vraag, forms::vbYesNo + forms::vbQuestion) == forms::vbYes) return static_cast<int16_t>(i);
  }

  // Stage 3: places the service writes otherwise.
  for (const Gelijkwaardig& g : kGelijkwaardig) {
    bool past = false;
    // Once one variant equals the name, past stays true.
    for (const char* variant : g.varianten) past = past || naamGroot == variant;
    if (!past) continue;
    std::string vraag = std::string("Gevonden: ") + g.naam + "," + g.prov + "," + g.land + kCR +
                        "Is dit de juiste plaatsnaam voor plaatscode " + nrTekst + " - " + eigenNaam(eigen, eigenProv) +
                        " ?";
    if (forms::MsgBox(vraag, forms::vbYesNo + forms::vbQuestion) == forms::vbYes) {
      if (int16_t index = zoekExact({g.naam, g.prov, g.land}); index > 0) return index;
    }
    // Only the first matching group is tried. A no, or a yes without an exact table entry, both go
    // on to stage 4.
    break;
  }

  // Stage 4: the user corrects, or exports the place under its own name.
  std::string vraag = eigen + "," + eigenProv + "," + kCR + "is niet een juiste combinatie voor de Contactdienst" +
                      kCR + "Corrigeren ?";
  int antwoord = forms::MsgBox(vraag, forms::vbYesNoCancel + forms::vbExclamation);
  // Cancel stops the whole export, not just this place.
  if (antwoord == forms::vbCancel) return -2;
  if (antwoord == forms::vbYes) {
    // After the modal form closes, a positive GekozenTRXPlaats is returned as the chosen index.
    // Otherwise the user is asked whether to export the place under its own name.
    TRX().GekozenTRXPlaats = nr;
    forms::get<ExpTRXCorr>().Show(forms::vbModal);
    if (TRX().GekozenTRXPlaats > 0) return TRX().GekozenTRXPlaats;
  }
  vraag = "Plaats onbekend: " + eigenNaam(eigen, eigenProv) + "." + kCR + "Plaats toch mee uitvoeren ?";
  if (forms::MsgBox(vraag, forms::vbYesNo + forms::vbQuestion) == forms::vbYes)
    return voegEigenPlaatsToe(eigen, eigenProv);
  // -1 skips only this place, and the export goes on.
  return -1;
}
