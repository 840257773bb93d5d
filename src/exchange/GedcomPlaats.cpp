#include "exchange/GedcomPlaats.h"

#include "base/CodePage.h"
#include "exchange/GedcomTekenset.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "records/RecordBestand.h"

namespace gedcom {

namespace {

constexpr int kVermoedelijk = 10000;
constexpr int kOnzeker = 20000;
constexpr size_t kNaamBreedte = 25;  // of a name in the place file

// Whether a name, once stored, may stand for other names too: a character
// stored as "?", or an end cut off.
bool kanAnderZijn(const std::string& naam) { return VervangtTekens(naam) || DosLengte(naam) > kNaamBreedte; }

}  // namespace

PlaatsTekens LeesPlaatsTekens(const std::string& waarde, bool vraagteken) {
  PlaatsTekens p{0, rt::Trim(waarde)};
  // A mark marks a name: one that would leave none is part of the name.
  const auto zonder = [&](std::string rest, int offset) {
    rest = rt::Trim(rest);
    if (rest.empty()) return false;
    p.naam = std::move(rest);
    p.offset = offset;
    return true;
  };
  if (p.naam.size() > 6 && p.naam.starts_with("verm. ")) zonder(p.naam.substr(6), kVermoedelijk);
  const bool vermoedelijk = p.offset == kVermoedelijk;
  // One uncertain mark: "(?)", or else, where they mark, the question marks
  // at the end.
  if (!(p.naam.size() > 3 && p.naam.ends_with("(?)") && zonder(p.naam.substr(0, p.naam.size() - 3), kOnzeker)) &&
      vraagteken && p.naam.ends_with('?')) {
    std::string rest = p.naam;
    while (rest.ends_with('?')) rest = rt::Trim(rest.substr(0, rest.size() - 1));
    p.uitVraagteken = zonder(rest, kOnzeker);
  }
  p.beide = vermoedelijk && p.offset == kOnzeker;
  return p;
}

std::optional<PlaatsCode> GedcomPlaatsen::ZoekGedcomPlaats(const std::string& plaats, const std::string& zoalsGelezen,
                                                           bool eigenBestand, const LogRegel& log) {
  // Only a "?" the file holds marks a place: not one that stands for a
  // character the reading could not give ("?_202_?" for an ANSEL code
  // without one).
  const bool vraagteken = !eigenBestand && (zoalsGelezen.empty() || rt::Trim(zoalsGelezen).ends_with('?'));
  const PlaatsTekens tekens = LeesPlaatsTekens(plaats, vraagteken);
  const std::string& naam = tekens.naam;
  if (naam.empty()) {
    PlaatsCode geen;
    geen.code = "0";
    return geen;
  }
  const std::string gelezen = zoalsGelezen.empty() ? std::string() : LeesPlaatsTekens(zoalsGelezen, vraagteken).naam;
  Plaats* p = zoekPlaats(naam, gelezen, log);
  if (p == nullptr) return std::nullopt;
  // Names that differ only in letter case are one place to the place lookup
  // too; names that read alike differ where the file holds them otherwise.
  // Of the place file's names only the stored form is known: a name that
  // stores as one of them is that place, unless storing it loses what would
  // tell it from another.
  const bool verschilt = (naam != p->naam && rt::UCase(naam) != rt::UCase(p->naam)) ||
                         ((!gelezen.empty() || !p->zoalsGelezen.empty()) &&
                          (gelezen.empty() ? naam : gelezen) != (p->zoalsGelezen.empty() ? p->naam : p->zoalsGelezen));
  p->samengevoegd = p->samengevoegd || (verschilt && (!p->uitBestand || kanAnderZijn(naam)));
  return PlaatsCode{
      rt::CStr(p->nr + tekens.offset), naam, tekens.uitVraagteken, tekens.beide, p->nr, p->opgeslagen, p->samengevoegd};
}

GedcomPlaatsen::Plaats* GedcomPlaatsen::zoekPlaats(const std::string& naam, const std::string& zoalsGelezen,
                                                   const LogRegel& log) {
  if (!gebouwd_) bouwIndex(log);
  // A name is looked for as it reads back once stored, as the file's names
  // are read: a character that code page 437 writes as several ("..." for
  // the ellipsis) finds the place an earlier import added.
  const std::string opgeslagen = AlsOpgeslagen(naam);
  const std::string sleutel = PlaatsMV77::Zoeksleutel(opgeslagen);
  if (auto gevonden = index_.find(sleutel); gevonden != index_.end()) return &gevonden->second;
  if (volledig_ && aantal_ >= PlaatsMV77::kHoogstePlaatsNr) {
    // Asking the file again for every later new name would only repeat the
    // refusal.
    mislukt("\"" + naam + "\" past niet meer in het Plaatsbestand (plaatsnummers lopen tot " +
            rt::CStr(PlaatsMV77::kHoogstePlaatsNr) + ")");
    return nullptr;
  }
  // A file that could not be counted, or that refused an addition (a full
  // disk), is not asked again for every later new name: that would only
  // repeat the failure and its message.
  const int16_t nr = volledig_ ? voegToe(naam) : -1;
  if (nr < 1) {
    mislukt("\"" + naam + "\" kon niet worden gelezen of opgeslagen");
    return nullptr;
  }
  const std::string inBestand = rt::Trim(rt::Left(opgeslagen, static_cast<long>(kNaamBreedte)));
  return &index_.emplace(sleutel, Plaats{nr, naam, zoalsGelezen, inBestand, false}).first->second;
}

// A record that holds no name or cannot be read is passed over, as the place
// lookup passes it over: a name in an unreadable record is not found by the
// lookup either. Each is logged once, here, instead of a message for every
// name looked up.
void GedcomPlaatsen::bouwIndex(const LogRegel& log) {
  gebouwd_ = true;
  PlaatsMV77 plaats;
  aantal_ = plaats.AantalRecords();
  volledig_ = aantal_ >= 1;
  std::string naam;
  for (int nr = 2; volledig_ && nr <= aantal_; ++nr) {
    files::Error fout;
    switch (plaats.LeesNaamZonderMelding(static_cast<int16_t>(nr), naam, fout)) {
      case records::Gelezen::Ja:
        // The lookup finds the first place of a name in record order.
        if (!naam.empty()) {
          index_.emplace(PlaatsMV77::Zoeksleutel(naam), Plaats{static_cast<int16_t>(nr), naam, "", naam, true});
          break;
        }
        [[fallthrough]];
      case records::Gelezen::Afwezig: overgeslagen("Plaatsrecord " + rt::CStr(nr) + " is incompleet.", log); break;
      case records::Gelezen::Leesfout:
        ++onleesbaar_;
        overgeslagen("Fout bij het lezen van Plaatsrecord " + rt::CStr(nr) + ": " + fout.description, log);
        break;
    }
  }
}

void GedcomPlaatsen::overgeslagen(const std::string& waarom, const LogRegel& log) {
  if (overgeslagen_++ == 0) eersteOvergeslagen_ = waarom;
  log(waarom);
}

int16_t GedcomPlaatsen::voegToe(const std::string& naam) {
  PlaatsMV77 plaats;
  const auto nr = static_cast<int16_t>(aantal_ + 1);
  if (plaats.VoegToe(nr, naam, "") != nr) {
    volledig_ = false;
    return -1;
  }
  aantal_ = nr;
  return nr;
}

void GedcomPlaatsen::mislukt(const std::string& waarom) {
  waarom_ = waarom;
  if (mislukt_++ == 0) eersteFout_ = waarom;
}

}  // namespace gedcom
