#include "largeset/GrootSet.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "exchange/ExpSelectie.h"
#include "platform/files/NumberedFiles.h"
#include "records/OpmMV77.h"
#include "records/OpmVelden.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RecordBytes.h"
#include "records/RelatieMV77.h"

namespace grootset {

namespace {

namespace veld = records::opmveld;

constexpr int kPersonen = 3000;
constexpr int kRelaties = 1200;
constexpr int kPlaatsen = 200;
// The highest numbers that references pick from: a little beyond the files,
// so that some refer to records that are not there.
constexpr int kPersoonBereik = 3150;
constexpr int kRelatieBereik = 1320;

constexpr const char* kVoornamen[] = {"Jan",  "Pieter",  "Cornelis", "Hendrik",     "Willem", "Maria",
                                      "Anna", "Johanna", "Grietje",  "Ren\xE9\x65", "",       "H\xE9l\xE8ne Anna",
                                      "Klaas"};
constexpr const char* kAchternamen[] = {"Jansen", "Bakker", "Visser", "Smit",      "Meijer", "Mulder",
                                        "Bos",    "Vos",    "Dekker", "M\xFCller", "",       "Brouwer"};
constexpr const char* kBeroepen[] = {"landbouwer", "", "smid", "timmerman", "", "onderwijzeres"};
constexpr const char* kGeslachten[] = {"M", "V", "M", "V", "", "?"};
constexpr const char* kKwalificaties[] = {"", "", "", "", "C", "V", "N", "T"};
constexpr const char* kReligies[] = {"", "RK", "NH", "", "GK", "ZZ"};
constexpr int16_t kPersoonRubrieken[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096};
constexpr int16_t kRelatieRubrieken[] = {-1, -2, -4, -8, -16, -32, -64, -128, -256};

void Verwacht(bool gelukt, const std::string& wat) {
  if (!gelukt) throw std::runtime_error("large set: " + wat + " failed");
}

class Kans {
 public:
  int operator()(int n) {
    toestand_ = toestand_ * 1664525u + 1013904223u;
    return static_cast<int>((toestand_ >> 8) % static_cast<uint32_t>(n));
  }
  bool procent(int p) { return (*this)(100) < p; }
  template <class T, size_t N>
  T uit(const T (&lijst)[N]) {
    return lijst[(*this)(static_cast<int>(N))];
  }

 private:
  uint32_t toestand_ = 41041u;
};

std::string Getal(int n) { return std::to_string(n); }

std::string Datum(int dag, int maand, int jaar) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%02d-%02d-%d", dag, maand, jaar);
  return tekst;
}

// A remark of an owner as it will be stored.
struct Opmerking {
  int16_t rubriek;
  std::vector<std::string> regels;
  bool alleenHtml = false;
};

// How an owner's chain is broken, if at all.
enum class Breuk {
  Geen,
  VolgendeBuitenBestand,  // a remark's next remark lies beyond the file
  VolgendeIsAdmin,        // ... is the administration record
  RegelNooitGeschreven,   // a line links to a record never written
  Kring,                  // the last remark's next is the first
  RegelKring,             // a line links back to the line before it
  CodeTeVeel,             // the owner's code names a category the chain lacks
  CodeTeWeinig,           // the owner's code lacks one the chain has
  GeenEerste,             // a code without a first remark record
};

// The remark file, written record by record from 2 on.
class Opmerkingen {
 public:
  // Stores the chain of an owner (person > 0 or relation < 0) and answers
  // its first record and its code, both as the owner's record keeps them.
  std::pair<int16_t, int16_t> Schrijf(int eigenaar, const std::vector<Opmerking>& keten, Breuk breuk) {
    std::vector<int16_t> eersten;
    int16_t code = 0;
    std::vector<std::pair<size_t, size_t>> plekken;  // per remark its first and last record in records_
    for (const Opmerking& opm : keten) {
      const size_t begin = records_.size();
      for (size_t r = 0; r < opm.regels.size(); ++r) {
        std::array<char, OpmMV77::kLengte> rec;
        rec.fill(' ');
        records::ZetGetal(rec.data() + veld::Rubriek, opm.rubriek);
        records::ZetGetal(rec.data() + veld::BijRecord, static_cast<int16_t>(eigenaar < 0 ? -eigenaar : eigenaar));
        records::ZetGetal(rec.data() + veld::BijProg, static_cast<int16_t>(opm.alleenHtml ? 65 : 1));
        records::ZetGetal(rec.data() + veld::VolgRegel, 0);
        records::ZetGetal(rec.data() + veld::BijZelfde, 0);
        records::VulTekst(rec.data() + veld::Tekstregel, veld::TekstBreedte, WindowsNaarDos(opm.regels[r]));
        records_.push_back(rec);
        if (r > 0) records::ZetGetal(records_[records_.size() - 2].data() + veld::VolgRegel, nr(records_.size() - 1));
      }
      plekken.emplace_back(begin, records_.size() - 1);
      eersten.push_back(nr(begin));
      code = static_cast<int16_t>(opm.rubriek > 0 ? code | opm.rubriek : -((-code) | (-opm.rubriek)));
    }
    for (size_t i = 0; i + 1 < eersten.size(); ++i) zet(plekken[i].first, veld::BijZelfde, eersten[i + 1]);
    int16_t eerste = eersten.empty() ? 0 : eersten.front();
    const bool persoon = eigenaar > 0;
    switch (breuk) {
      case Breuk::Geen: break;
      case Breuk::VolgendeBuitenBestand: zet(plekken.front().first, veld::BijZelfde, 32000); break;
      case Breuk::VolgendeIsAdmin: zet(plekken.back().first, veld::BijZelfde, 1); break;
      case Breuk::RegelNooitGeschreven: {
        std::array<char, OpmMV77::kLengte> leeg{};
        records_.push_back(leeg);
        zet(plekken.back().second, veld::VolgRegel, nr(records_.size() - 1));
        break;
      }
      case Breuk::Kring: zet(plekken.back().first, veld::BijZelfde, eersten.front()); break;
      case Breuk::RegelKring:
        zet(plekken.front().second, veld::VolgRegel,
            nr(plekken.front().second > plekken.front().first ? plekken.front().second - 1 : plekken.front().first));
        break;
      case Breuk::CodeTeVeel: code = static_cast<int16_t>(persoon ? code | 4096 : -((-code) | 64)); break;
      case Breuk::CodeTeWeinig: {
        const int16_t weg = keten.front().rubriek;
        code = static_cast<int16_t>(persoon ? code & ~weg : -((-code) & ~(-weg)));
        break;
      }
      case Breuk::GeenEerste: eerste = 0; break;
    }
    return {eerste, code};
  }

  // The records and the administration record, when every owner is done.
  void Bewaar() {
    // The last record is a normal one, so that the count finds it.
    records_.push_back(records_.front());
    for (size_t i = 0; i < records_.size(); ++i) {
      Verwacht(files::Put(3, nr(i), records_[i].data()).ok(), "writing remark " + Getal(nr(i)));
    }
    OpmMV77 opm;
    Verwacht(opm.LeesAdmin() != 0, "reading the remark administration");
    const auto laatste = nr(records_.size() - 1);
    Verwacht(opm.SchrijfAdm(laatste, static_cast<int16_t>(laatste + 1), static_cast<int16_t>(laatste - 1)) != 0,
             "the remark administration");
  }

 private:
  static int16_t nr(size_t index) { return static_cast<int16_t>(index + 2); }
  void zet(size_t index, size_t positie, int16_t waarde) {
    records::ZetGetal(records_[index].data() + positie, waarde);
  }

  std::vector<std::array<char, OpmMV77::kLengte>> records_;
};

class Bouwer {
 public:
  void Bouw() {
    plaatsen();
    personen();
    relaties();
    opmerkingen_.Bewaar();
  }

 private:
  void plaatsen() {
    PlaatsMV77 plaats;
    for (int nr = 2; nr <= kPlaatsen + 1; ++nr) {
      const auto n = static_cast<int16_t>(nr);
      Verwacht(plaats.Nieuw(n) != 0, "place " + Getal(nr));
      plaats.Zet("Plaatsnaam", (nr % 17 == 0 ? "Kerkd\xF6rp " : "Plaats ") + Getal(nr));
      plaats.Zet("Provcode", nr % 3 ? "NH" : "ZH");
      Verwacht(plaats.Schrijf(n) != 0, "writing place " + Getal(nr));
    }
  }

  // A place code: none, a place, a presumed or uncertain one, or one that
  // is not in the file.
  std::string plaats() {
    const int soort = kans_(20);
    if (soort < 5) return "0";
    const int nr = 2 + kans_(kPlaatsen + 10);
    if (soort == 5) return Getal(10000 + nr);
    if (soort == 6) return Getal(20000 + nr);
    return Getal(nr);
  }

  // A date as the entry form gives it to the record: mostly a whole one,
  // else a part of it or a malformed one; empty for none.
  std::string datum(int jaar) {
    const int soort = kans_(40);
    const int dag = 1 + kans_(28), maand = 1 + kans_(12);
    if (soort < 6) return "";
    if (soort == 6) return Datum(0, maand, jaar);
    if (soort == 7) return Datum(0, 0, jaar);
    if (soort == 8) return Datum(dag, maand, 0);
    if (soort == 9) return Datum(dag, 0, jaar);
    if (soort == 10) {
      // One draw after the other: the order of a call's arguments differs
      // between compilers, and the set must be the same with each.
      const int verkeerdeMaand = 13 + kans_(87);
      return Datum(32 + kans_(68), verkeerdeMaand, jaar);
    }
    if (soort == 11)
      return "-" + Getal(1 + kans_(9)) + "-" + (maand < 10 ? "0" : "") + Getal(maand) + "-" + Getal(jaar);
    if (soort == 12) return Datum(dag, maand, 0).substr(0, 6) + "-" + Getal(1 + kans_(999));
    return Datum(dag, maand, jaar);
  }

  // A later date near d: the same, a few days or years on, or now and then
  // earlier, so that the checks find something.
  std::string later(const std::string& d, int jaar) {
    const int soort = kans_(10);
    if (soort == 0) return d;
    if (soort == 1) return datum(jaar - 1 - kans_(3));
    if (soort < 5) return datum(jaar);
    return datum(jaar + kans_(60));
  }

  std::vector<Opmerking> keten(int eigenaar, bool persoon, Breuk breuk) {
    std::vector<Opmerking> opmerkingen;
    const int aantal = 1 + kans_(5);
    for (int i = 0; i < aantal; ++i) {
      Opmerking opm;
      opm.rubriek = persoon ? kans_.uit(kPersoonRubrieken) : kans_.uit(kRelatieRubrieken);
      // Now and then the same category twice, the first one full.
      const bool vol = i + 1 < aantal && kans_.procent(15);
      int regels = vol ? 10 + kans_(3) : 1 + kans_(kans_.procent(20) ? 12 : 4);
      // A circle around a full remark would ask for its lines again and
      // again; the walk is then as long as the file, once per line.
      if (breuk == Breuk::Kring && regels >= 10) regels = 9;
      const std::string wie = (persoon ? "P" : "R") + Getal(eigenaar < 0 ? -eigenaar : eigenaar);
      for (int r = 1; r <= regels; ++r) {
        std::string tekst = "Opmerking " + wie + " rubriek " + Getal(opm.rubriek) + " regel " + Getal(r);
        if (kans_.procent(10)) tekst += " over de caf\xE9 \"De Gouden Leeuw\" & <b>";
        if (r > 1 && kans_.procent(3)) tekst.clear();
        if (kans_.procent(2)) tekst = ">> " + tekst;
        if (kans_.procent(3)) tekst = std::string(80, 'x');
        opm.regels.push_back(tekst);
      }
      opm.alleenHtml = kans_.procent(10);
      opmerkingen.push_back(opm);
      if (vol) {
        Opmerking tweede = opm;
        tweede.regels.resize(1 + static_cast<size_t>(kans_(4)));
        tweede.regels.front() = "Tweede opmerking " + wie + " rubriek " + Getal(opm.rubriek);
        opmerkingen.push_back(tweede);
        ++i;
      }
    }
    return opmerkingen;
  }

  Breuk breuk() {
    if (!kans_.procent(12)) return Breuk::Geen;
    return static_cast<Breuk>(1 + kans_(8));
  }

  // The first remark record and the code of an owner, or none.
  std::pair<int16_t, int16_t> opmerkingen(int eigenaar, bool persoon, int procent) {
    if (!kans_.procent(procent)) return {0, 0};
    const Breuk b = breuk();
    return opmerkingen_.Schrijf(persoon ? eigenaar : -eigenaar, keten(eigenaar, persoon, b), b);
  }

  void personen() {
    PersoonMV77 persoon;
    for (int i = 0; i < kPersonen; ++i) {
      const auto nr = static_cast<int16_t>(persoon.AantalRecords() + 1);
      Verwacht(persoon.Nieuw(nr) != 0, "person " + Getal(nr));
      const int jaar = 1600 + kans_(380);
      persoon.Zet("Voornaam", kans_.uit(kVoornamen));
      persoon.Zet("Achternaam", kans_.uit(kAchternamen));
      persoon.Zet("Geslacht", kans_.uit(kGeslachten));
      persoon.Zet("GebCorr", kans_.uit(kKwalificaties));
      persoon.Zet("OvlCorr", kans_.uit(kKwalificaties));
      const std::string geb = datum(jaar);
      const std::string doop = later(geb, jaar);
      const std::string ovl = later(doop, jaar + 40);
      const std::string begr = later(ovl, jaar + 40);
      for (const auto& [sleutel, waarde] : {std::pair<const char*, const std::string&>{"GebDatum", geb},
                                            {"DoopDatum", doop},
                                            {"OvlDatum", ovl},
                                            {"BegrDatum", begr}}) {
        if (!waarde.empty()) persoon.Zet(sleutel, waarde);
      }
      // A year that no date field can hold, past 9999.
      if (kans_.procent(2)) persoon.Zet("GebJaar", Getal(10000 + kans_(20000)));
      for (const char* sleutel : {"GebPlaats", "DoopPlaats", "OvlPlaats", "BegrPlaats"}) persoon.Zet(sleutel, plaats());
      persoon.Zet("DoopReligie", kans_.uit(kReligies));
      persoon.Zet("Beroep", kans_.uit(kBeroepen));
      if (kans_.procent(10)) persoon.Zet("BegrCrem", "1");
      if (kans_.procent(80)) persoon.Zet("Ouders", Getal(2 + kans_(kRelatieBereik)));
      // Relations without gaps, as the entry forms keep them; more than
      // three go on in a continuation record.
      const int relaties = kans_.procent(60) ? kans_(3) + 1 : kans_.procent(85) ? 0 : 4 + kans_(2);
      std::vector<int> eigen;
      for (int r = 0; r < relaties; ++r) eigen.push_back(2 + kans_(kRelatieBereik));
      for (int r = 0; r < relaties && r < 3; ++r)
        persoon.Zet("Relatie" + Getal(r + 1), Getal(eigen[static_cast<size_t>(r)]));
      if (relaties > 3) persoon.Zet("Relatie3", Getal(-(nr + 1)));
      const auto [eerste, code] = opmerkingen(nr, true, 35);
      persoon.Zet("OpmRecord", Getal(eerste));
      persoon.Zet("OpmCode", Getal(code));
      HM().PersNr = nr;
      Verwacht(persoon.Schrijf() != 0, "writing person " + Getal(nr));
      if (relaties > 3) vervolgPersoon(std::vector<int>(eigen.begin() + 2, eigen.end()));
    }
  }

  void vervolgPersoon(const std::vector<int>& relaties) {
    PersoonMV77 vervolg;
    const auto nr = static_cast<int16_t>(vervolg.AantalRecords() + 1);
    Verwacht(vervolg.Nieuw(nr) != 0, "continuation person " + Getal(nr));
    vervolg.Zet("GebCorr", "Z");
    for (size_t r = 0; r < relaties.size(); ++r)
      vervolg.Zet("Relatie" + Getal(static_cast<int>(r) + 1), Getal(relaties[r]));
    HM().PersNr = nr;
    Verwacht(vervolg.Schrijf() != 0, "writing continuation person " + Getal(nr));
  }

  void relaties() {
    RelatieMV77 relatie;
    for (int i = 0; i < kRelaties; ++i) {
      const auto nr = static_cast<int16_t>(relatie.AantalRecords() + 1);
      Verwacht(relatie.Nieuw(nr) != 0, "relation " + Getal(nr));
      const int jaar = 1620 + kans_(360);
      if (kans_.procent(92)) relatie.Zet("ManNr", Getal(2 + kans_(kPersoonBereik)));
      if (kans_.procent(92)) relatie.Zet("VrouwNr", Getal(2 + kans_(kPersoonBereik)));
      const std::string otr = datum(jaar);
      const std::string whuw = later(otr, jaar);
      const std::string khuw = later(whuw, jaar);
      for (const auto& [sleutel, waarde] :
           {std::pair<const char*, const std::string&>{"OtrDatum", otr}, {"WHuwDatum", whuw}, {"KHuwDatum", khuw}}) {
        if (!waarde.empty()) relatie.Zet(sleutel, waarde);
      }
      for (const char* sleutel : {"OtrPlaats", "WHuwPlaats", "KHuwPlaats"}) relatie.Zet(sleutel, plaats());
      relatie.Zet("HuwCorr", kans_.uit(kKwalificaties));
      relatie.Zet("HuwSwPs", Getal(kans_.procent(85) ? 0 : 1 + kans_(2)));
      relatie.Zet("HuwSoort", kans_.uit(kReligies));
      relatie.Zet("Religie", kans_.uit(kReligies));
      if (kans_.procent(8)) relatie.Zet("KHuwSch", "1");
      const int kinderen = kans_.procent(90) ? kans_(6) : 15 + kans_(10);
      std::vector<int> kind;
      for (int k = 0; k < kinderen; ++k) kind.push_back(2 + kans_(kPersoonBereik));
      for (int k = 0; k < kinderen && k < 14; ++k)
        relatie.Zet("Kind" + Getal(k + 1), Getal(kind[static_cast<size_t>(k)]));
      if (kinderen > 14) relatie.Zet("Kind15", Getal(-(nr + 1)));
      const auto [eerste, code] = opmerkingen(nr, false, 25);
      relatie.Zet("OpmRecord", Getal(eerste));
      relatie.Zet("OpmCode", Getal(code));
      HM().RelNr = nr;
      Verwacht(relatie.Schrijf() != 0, "writing relation " + Getal(nr));
      if (kinderen > 14) vervolgRelatie(std::vector<int>(kind.begin() + 14, kind.end()));
    }
  }

  void vervolgRelatie(const std::vector<int>& kinderen) {
    RelatieMV77 vervolg;
    const auto nr = static_cast<int16_t>(vervolg.AantalRecords() + 1);
    Verwacht(vervolg.Nieuw(nr) != 0, "continuation relation " + Getal(nr));
    vervolg.Zet("HuwCorr", "Z");
    for (size_t k = 0; k < kinderen.size(); ++k)
      vervolg.Zet("Kind" + Getal(static_cast<int>(k) + 1), Getal(kinderen[k]));
    HM().RelNr = nr;
    Verwacht(vervolg.Schrijf() != 0, "writing continuation relation " + Getal(nr));
  }

  Kans kans_;
  Opmerkingen opmerkingen_;
};

}  // namespace

void Bouw() { Bouwer().Bouw(); }

void Selecteer() {
  WisSelectie();
  for (auto [a, b] : {std::pair<int16_t, int16_t>{2, 900}, {1700, 3200}, {700, 1900}}) {
    VoegReeksToe(GeselecteerdePersonen(), a, b);
  }
  for (auto [a, b] : {std::pair<int16_t, int16_t>{2, 450}, {900, 1300}, {300, 700}}) {
    VoegReeksToe(GeselecteerdeRelaties(), a, b);
  }
}

}  // namespace grootset
