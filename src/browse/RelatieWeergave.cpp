/*
 * Turns a relation record into a RelatieWeergave: the three events with place names, the kind of
 * union, the religion names, the first line of each of the nine remark fields, the partners' names
 * and the children. The children come from the record's 15 slots and, when slot 15 is negative,
 * from the 15 slots of a continuation record, whose first slot overwrites slot 15. When there is a
 * continuation record, the relation buffer holds it afterwards.
 */
#include "browse/RelatieWeergave.h"

#include <cstdlib>

#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "text/Gezindte.h"

namespace {

constexpr int kKinderenPerRecord = 15;
// The two records share slot 15, so 15 + 15 slots give at most 29 children.
constexpr int kMaxKinderen = 29;

// Reads into a buffer of its own, so the caller's relation record is left untouched.
GenoemdePersoon Noem(int16_t nr) {
  GenoemdePersoon genoemd;
  genoemd.nr = nr;
  PersoonMV77 persoon;
  if (nr != 0 && persoon.Lees(nr)) {
    genoemd.gelezen = true;
    genoemd.voornaam = persoon.VoorNaamTrue();
    genoemd.achternaam = persoon.AchterNaamTrue();
  }
  return genoemd;
}

}  // namespace

// Both values are compared by magnitude. Example: code -10 and category -2 give 10 & 2 = 2, so the
// answer is true.
bool HeeftRelatieOpm(int16_t opmCode, int16_t categorie) { return (std::abs(opmCode) & std::abs(categorie)) != 0; }

int16_t KinderenVanBuffer(RelatieMV77& relatie, Kindtab& kinderen) {
  kinderen.fill(0);
  for (int k = 1; k <= kKinderenPerRecord; ++k) {
    kinderen[k] = static_cast<int16_t>(rt::Val(relatie.kind(static_cast<int16_t>(k))));
  }
  // Example: slot 15 holding -300 makes record 300 the continuation; its slots 1 to 15 land in
  // slots 15 to 29.
  if (kinderen[kKinderenPerRecord] < 0) {
    const auto vervolg = static_cast<int16_t>(-kinderen[kKinderenPerRecord]);
    if (relatie.Lees(vervolg)) {
      for (int k = 1; k <= kKinderenPerRecord; ++k) {
        kinderen[kKinderenPerRecord - 1 + k] = static_cast<int16_t>(rt::Val(relatie.kind(static_cast<int16_t>(k))));
      }
    } else {
      forms::MsgBox("Leesfout bij relatierecord " + rt::Str(vervolg), forms::vbCritical);
      for (int k = kKinderenPerRecord; k <= kMaxKinderen; ++k) kinderen[k] = 0;
    }
  }
  // The count runs from slot 1 and stops at the first entry that is not above 0, or at 29.
  int16_t aantal = 0;
  while (aantal < kMaxKinderen && kinderen[aantal + 1] > 0) ++aantal;
  return aantal;
}

RelatieWeergave RelatieVanBuffer(RelatieMV77& relatie) {
  RelatieWeergave w;
  w.opmRecord = relatie.OpmRecord();
  w.opmCode = relatie.OpmCode();
  w.datum = {relatie.OtrDatum10(), relatie.WetHuwDatum10(), relatie.KHuwDatum10()};
  w.plaatsNr = {relatie.OtrPlaatsNr(), relatie.WetHuwPlaatsNr(), relatie.KHuwPlaatsNr()};
  const int16_t soort = relatie.HuwSwPs();
  // 0 is the civil marriage, 1 living together, and any other value a partnership.
  w.soortLabel = soort == 0 ? "Huwelijk (wet)" : soort == 1 ? "Samenwonen" : "Partnerschap";
  w.kerkLabel = relatie.KHuwSch() ? "Scheiding" : "Huwelijk (kerk)";
  w.huwCorr = rt::Trim(relatie.HuwCorr());
  w.huwSoort = rt::Trim(relatie.HuwSoort());
  w.religie = rt::Trim(relatie.Religie());
  const int16_t manNr = relatie.ManNr();
  const int16_t vrouwNr = relatie.VrouwNr();

  PlaatsMV77 plaats;
  for (int i = 0; i < 3; ++i) w.plaatsNaam[i] = plaats.Naam(w.plaatsNr[i]);
  w.religieNaam = GezindteNaam(w.religie);
  w.huwSoortNaam = GezindteNaam(w.huwSoort);
  OpmMV77 opm;
  for (size_t i = 0; i < kRelatieOpmVelden.size(); ++i) {
    w.opmRegel[i] = opm.OpmerkingTekst(w.opmCode, w.opmRecord, kRelatieOpmVelden[i].code, 1, 0);
  }
  w.man = Noem(manNr);
  w.vrouw = Noem(vrouwNr);
  PersoonMV77 persoon;
  // The headings read Man and Vrouw only when IsMan differs for the two numbers.
  const bool verschillend = persoon.IsMan(manNr) != persoon.IsMan(vrouwNr);
  w.kopMan = verschillend ? "Man" : "Partner1";
  w.kopVrouw = verschillend ? "Vrouw" : "Partner2";
  // Comes last because it may load the continuation record into the buffer, after every field of
  // the relation itself has been taken.
  w.aantalKinderen = KinderenVanBuffer(relatie, w.kinderen);
  return w;
}
