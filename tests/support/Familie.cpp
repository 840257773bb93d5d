/*
 * Writes small test families into the open set through the record classes, one record at a time.
 * Each writer takes the next free record number from the record count, sets fields with Zet and
 * writes; Verwacht turns a zero result into an exception. Relatie then reopens each partner and
 * child to link the new relation back. relaties_ counts the relation slots used per partner, and
 * plaatsen_ numbers places from 2 on. Remarks go either through OpmMV77's chain, attached to the
 * owner's existing remarks, or as a loose record or a raw overwrite of one record's text.
 */
#include "support/Familie.h"

#include <stdexcept>

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "support/ProefSet.h"

namespace testsupport {

namespace {

// The record calls return nonzero on success, so any zero result stops the build with the step's
// name.
void Verwacht(bool gelukt, const std::string& wat) {
  if (!gelukt) throw std::runtime_error("family: " + wat + " failed");
}

}  // namespace

// Adds a fixed offset to the place number, for example place 3 gives "10003" here and "20003"
// below.
std::string VermoedelijkePlaats(int16_t plaats) { return rt::CStr(10000 + plaats); }

std::string OnzekerePlaats(int16_t plaats) { return rt::CStr(20000 + plaats); }

int16_t Familie::Persoon(const std::string& voornaam, const std::string& achternaam, const std::string& geslacht,
                         const FamilieVelden& velden) {
  FamilieVelden alle{{"Voornaam", voornaam}, {"Achternaam", achternaam}, {"Geslacht", geslacht}};
  alle.insert(alle.end(), velden.begin(), velden.end());
  return proef::VoegPersoonToe(alle);
}

int16_t Familie::Relatie(int16_t man, int16_t vrouw, const FamilieVelden& velden,
                         std::initializer_list<int16_t> kinderen) {
  RelatieMV77 relatie;
  // New records are appended: with 4 relations on file this one becomes 5.
  auto nr = static_cast<int16_t>(relatie.AantalRecords() + 1);
  Verwacht(relatie.Nieuw(nr) != 0, "relation " + rt::CStr(nr));
  relatie.Zet("ManNr", rt::CStr(man));
  relatie.Zet("VrouwNr", rt::CStr(vrouw));
  for (const auto& [veld, waarde] : velden) relatie.Zet(veld, waarde);
  int k = 0;
  // Children fill Kind1, Kind2 and so on in the order given.
  for (int16_t kind : kinderen) relatie.Zet("Kind" + std::to_string(++k), rt::CStr(kind));
  // HM().RelNr is set to the new number before the Schrijf call, which takes no record number.
  HM().RelNr = nr;
  Verwacht(relatie.Schrijf() != 0, "writing relation " + rt::CStr(nr));

  // A partner or child that does not exist is written all the same and
  // still reads as absent: the tests of unreadable records name such
  // persons.
  PersoonMV77 persoon;
  auto zet = [&](int16_t p, const std::string& veld) {
    persoon.Lees(p);
    persoon.Zet(veld, rt::CStr(nr));
    HM().PersNr = p;
    Verwacht(persoon.Schrijf() != 0, "writing person " + rt::CStr(p));
  };
  for (int16_t partner : {man, vrouw}) {
    // A partner's first relation goes to Relatie1, the second to Relatie2, counted per person by
    // relaties_; a partner of 0 is skipped.
    if (partner != 0) zet(partner, "Relatie" + std::to_string(++relaties_[partner]));
  }
  for (int16_t kind : kinderen) zet(kind, "Ouders");
  return nr;
}

int16_t Familie::Plaats(const std::string& naam, const std::string& provincie) {
  PlaatsMV77 plaats;
  // plaatsen_ starts at 1, so the first place written is number 2.
  const auto nr = ++plaatsen_;
  Verwacht(plaats.Nieuw(nr) != 0, "place " + naam);
  plaats.Zet("Plaatsnaam", naam);
  plaats.Zet("Provcode", provincie);
  Verwacht(plaats.Schrijf(nr) != 0, "writing place " + naam);
  return nr;
}

void Familie::Opmerking(int16_t persoon, int16_t relatie, int16_t rubriek, int16_t prog,
                        std::vector<std::string> regels) {
  OpmTekstRegels tekst;
  // Lines beyond the remark's capacity are dropped, and missing lines keep their defaults.
  for (size_t i = 0; i < regels.size() && i < tekst.size(); ++i) tekst[i] = regels[i];
  OpmRegelRecords records{};
  int16_t eerste = 0;
  if (persoon != 0) {
    PersoonMV77 p;
    Verwacht(p.Lees(persoon) != 0, "reading person " + rt::CStr(persoon));
    eerste = p.OpmRecord();
  } else {
    RelatieMV77 r;
    Verwacht(r.Lees(relatie) != 0, "reading relation " + rt::CStr(relatie));
    eerste = r.OpmRecord();
  }
  OpmMV77 opm;
  // The new remark is chained after the last record of the owner's existing chain, or starts a
  // chain when the owner has none.
  const int16_t vorige = eerste == 0 ? int16_t{0} : opm.RecordnrEindeKetting(eerste);
  opm.SchrijfOpmerking(tekst, records, vorige, persoon, relatie, eerste, prog, rubriek);
}

void Familie::DosRegel(int16_t nr, const std::string& bytes) {
  // The text sits at byte 10 of the raw record and is 80 bytes wide.
  constexpr size_t kTekst = 10, kBreedte = 80;
  std::string record(OpmMV77::kLengte, '\0');
  Verwacht(files::Get(OpmMV77::kBestand, nr, record.data()).ok(), "reading remark " + rt::CStr(nr));
  // The bytes are padded with blanks and cut to 80, so "abc" becomes "abc" plus 77 blanks, and the
  // rest of the record stays as read.
  record.replace(kTekst, kBreedte, (bytes + std::string(kBreedte, ' ')).substr(0, kBreedte));
  Verwacht(files::Put(OpmMV77::kBestand, nr, record.data()).ok(), "writing remark " + rt::CStr(nr));
}

void Familie::LosseOpmerking(int16_t eigenaar, int16_t rubriek, const std::string& regel) {
  OpmMV77 opm;
  auto nr = static_cast<int16_t>(opm.AantalRecords() + 1);
  Verwacht(opm.Nieuw(nr) != 0, "remark " + rt::CStr(nr));
  opm.Zet("Rubriek", rt::CStr(rubriek));
  opm.Zet("HoortBij", rt::CStr(eigenaar));
  opm.ZetTekst(regel);
  HM().OpmNr = nr;
  Verwacht(opm.Schrijf() != 0, "writing remark " + rt::CStr(nr));
}

}  // namespace testsupport
