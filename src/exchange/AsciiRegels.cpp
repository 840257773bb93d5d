#include "exchange/AsciiRegels.h"

#include <charconv>
#include <iterator>
#include <string_view>

#include "exchange/ExpBestand.h"
#include "exchange/ExpOpmerking.h"
#include "exchange/ExpRegelbreuk.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExpVerslag.h"
#include "exchange/ExpVervolg.h"
#include "platform/runtime/LineBreak.h"
#include "platform/runtime/Number.h"
#include "records/OpmEigenaar.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "text/Gezindte.h"

namespace {

// The fields are appended to the line as it grows: a line has some twenty
// of them, for every selected record.

// The text behind "00000", cut to its last five characters.
void VoegRechts5Toe(std::string& regel, std::string_view tekst) {
  if (tekst.size() < 5) regel.append(5 - tekst.size(), '0');
  regel.append(tekst.substr(tekst.size() > 5 ? tekst.size() - 5 : 0));
}

std::string_view Cijfers(char (&buffer)[24], long getal) {
  return {buffer, static_cast<size_t>(std::to_chars(buffer, std::end(buffer), getal).ptr - buffer)};
}

void VoegNummerToe(std::string& regel, long nr) {
  char buffer[24];
  VoegRechts5Toe(regel, Cijfers(buffer, nr));
}

// A break inside the text would end the line there: it becomes a blank.
void VoegTekstToe(std::string& regel, std::string_view tekst, size_t breedte) {
  const size_t begin = regel.size();
  VoegOpEenRegelToe(regel, tekst);
  regel.resize(begin + breedte, ' ');
}

// Zero-padded, so that a date without a year (or before the year 1000)
// keeps every later field in its place.
void VoegDatumToe(std::string& regel, int32_t datum) {
  if (datum == 0) {
    regel.append(8, ' ');
    return;
  }
  char buffer[24];
  const std::string_view cijfers = Cijfers(buffer, datum);
  if (cijfers.size() < 8) regel.append(8 - cijfers.size(), '0');
  regel.append(cijfers);
}

// A line and the remarks of its fields, which go to the remark file after
// each field.
class Regel {
 public:
  Regel(AsciiUitvoer& uit, std::string eigenaar, int16_t eerste, int16_t code)
      : uit_(uit), eigenaar_(std::move(eigenaar)), opmerkingen_(code, eerste) {
    tekst_.reserve(512);
  }
  Regel(const Regel&) = delete;
  Regel& operator=(const Regel&) = delete;

  Regel& operator<<(std::string_view veld) {
    tekst_ += veld;
    return *this;
  }
  Regel& nummer(long nr) {
    VoegNummerToe(tekst_, nr);
    return *this;
  }
  Regel& tekst(std::string_view veld, size_t breedte) {
    VoegTekstToe(tekst_, veld, breedte);
    return *this;
  }
  Regel& datum(int32_t datum) {
    VoegDatumToe(tekst_, datum);
    return *this;
  }
  // The qualifier character: the qualifier, or a blank when there is none.
  Regel& kwalificatie(const std::string& corr) {
    tekst_ += corr.empty() ? ' ' : corr.front();
    return *this;
  }
  Regel& plaats(int16_t code) {
    nummer(code);
    return tekst(ExpPlaatsNaam(code, uit_.log), 25);
  }
  // The number when the list holds it, otherwise five blanks.
  Regel& verwijzing(const Selectielijst& lijst, int16_t nr, int16_t aantal) {
    if (InSelectie(lijst, nr, aantal)) return nummer(nr);
    tekst_.append(5, ' ');
    return *this;
  }
  Regel& opm(std::initializer_list<int16_t> rubrieken) {
    for (int16_t rubriek : rubrieken) {
      SchrijfAsciiOpmerkingen(uit_.opmerkingen, uit_.log, eigenaar_, rubriek, opmerkingen_);
    }
    return *this;
  }
  const std::string& Tekst() const { return tekst_; }

 private:
  AsciiUitvoer& uit_;
  std::string eigenaar_;
  OpmEigenaar opmerkingen_;  // read once for all its fields
  std::string tekst_;
};

}  // namespace

std::string AsciiNummer(long nr) {
  std::string veld;
  VoegNummerToe(veld, nr);
  return veld;
}

std::string AsciiTekst(const std::string& tekst, int breedte) {
  std::string veld;
  VoegTekstToe(veld, tekst, static_cast<size_t>(breedte));
  return veld;
}

std::string AsciiDatum(int32_t datum) {
  std::string veld;
  VoegDatumToe(veld, datum);
  return veld;
}

void SchrijfAsciiOpmerkingen(ExpBestand& opmerkingen, ExpVerslag& log, const std::string& eigenaar, int16_t rubriek,
                             OpmEigenaar& bron) {
  if (!bron.Heeft(rubriek)) return;  // most fields have none
  std::string regel;
  VoorElkeOpmRegel(
      bron, rubriek, log, [&](int) { return eigenaar; },
      [&](int r, const std::string& tekst) {
        regel.clear();
        VoegRechts5Toe(regel, eigenaar);
        VoegNummerToe(regel, rubriek);
        VoegNummerToe(regel, r);
        // A break where the line meets the one before or after is where
        // the file's line ends anyway; blanks typed after it stay.
        VoegOpEenRegelToe(regel, rt::TrimBreaks(tekst));
        return opmerkingen.Regel(regel);
      });
}

void AsciiPersoonsregel(int16_t nr, AsciiUitvoer& uit) {
  PersoonMV77 p;
  const bool gelezen = p.Lees(nr) != 0;
  if (!gelezen || p.IsVolgRecord()) {
    if (!gelezen) uit.log.NietGelezen(kLeesfoutPersoon, nr);
    uit.personen.Regel("");
    return;
  }
  const std::array<int16_t, 6> rel = ExpRelaties(p, uit.log);
  const Selectielijst& relaties = GeselecteerdeRelaties();
  Regel r(uit, "P" + rt::CStr(nr), p.OpmRecord(), p.OpmCode());
  r.nummer(nr) << p.Geslacht().substr(0, 1);
  r.tekst(p.VoorNaamTrue(), 30).opm({2});
  r.tekst(p.AchterNaamTrue(), 25).opm({1, 4096});
  r.kwalificatie(p.GebCorr()).datum(p.GebDatum()).opm({8});
  r.plaats(p.GebPlaatsNr()).opm({4});
  r.datum(p.DoopDatum()).opm({32});
  r.plaats(p.DoopPlaatsNr()).opm({16});
  r.tekst(GezindteNaam(p.Religie()), 40).opm({64});
  r.kwalificatie(p.OvlCorr()).datum(p.OvlDatum()).opm({256});
  r.plaats(p.OvlPlaatsNr()).opm({128});
  r << (p.BegrCrem() == 1 ? "C" : "B");
  r.datum(p.BegrDatum()).opm({1024});
  r.plaats(p.BegrPlaatsNr()).opm({512});
  r.tekst(p.beroep(), 30).opm({2048});
  r.verwijzing(relaties, p.RelNrOuders(), uit.aantalRelaties);
  for (int i = 1; i <= 5; ++i) {
    if (rel[i] > 0) r.verwijzing(relaties, rel[i], uit.aantalRelaties);
  }
  uit.personen.Regel(r.Tekst());
}

void AsciiRelatieregel(int16_t nr, AsciiUitvoer& uit) {
  RelatieMV77 rel;
  const bool gelezen = rel.Lees(nr) != 0;
  if (!gelezen || rel.IsVolgRecord()) {
    if (!gelezen) uit.log.NietGelezen(kLeesfoutRelatie, nr);
    uit.relaties.Regel("");
    return;
  }
  const std::array<int16_t, 30> kind = ExpKinderen(rel, uit.log);
  const Selectielijst& personen = GeselecteerdePersonen();
  Regel r(uit, "R" + rt::CStr(nr), rel.OpmRecord(), rel.OpmCode());
  const auto persoon = [&](int16_t p) {
    if (p < 1) {
      r << "     ";
    } else {
      r.verwijzing(personen, p, uit.aantalPersonen);
    }
  };
  r.nummer(nr);
  persoon(rel.ManNr());
  persoon(rel.VrouwNr());
  for (int i = 1; i <= 29; ++i) persoon(kind[static_cast<size_t>(i)]);
  r.datum(rel.OtrDatum()).opm({-2});
  r.plaats(rel.OtrPlaatsNr()).opm({-1});
  const int16_t soort = rel.HuwSwPs();
  r << (soort == 1 ? "1" : soort == 2 ? "2" : "0");
  r.kwalificatie(rel.HuwCorr()).datum(rel.WHuwDatum()).opm({-8});
  r.plaats(rel.WetHuwPlaatsNr()).opm({-4});
  r.tekst(GezindteNaam(rel.HuwSoort()), 40).opm({-16}) << (rel.KHuwSch() == 1 ? "1" : "0");
  r.datum(rel.KHuwDatum()).opm({-64});
  r.plaats(rel.KHuwPlaatsNr()).opm({-32});
  // The general remark has no field of its own: it follows the last one.
  r.tekst(GezindteNaam(rel.Religie()), 40).opm({-128, -256});
  uit.relaties.Regel(r.Tekst());
}
