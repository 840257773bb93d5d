/*
 * The shared base of both children pages. It reads the relation in HM().RelNr, then shows its
 * partners and a slice of its children. Adding and removing go through VerplaatsKind, then the
 * child's Ouders field, then a reload. After each nested dialog or record call, RelNr is set back
 * from the RecordNr label. ToonKnoppen is left to each page.
 */
#include "browse/KinderenPagina.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/GenoemdeLabels.h"
#include "browse/KindEraf.h"
#include "browse/KindErbij.h"
#include "browse/RelatieWeergave.h"
#include "browse/ToonKinderen.h"
#include "browse/ToonPersoon.h"
#include "browse/ToonRelatie.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "tables/VerplaatsKind.h"

namespace {

constexpr int kRijen = 15;

// Reads a caption as a number: trimmed, rounded half to even. The result is 0 when it does not fit
// an int16; " 12 " gives 12.
int16_t Getal(const std::string& tekst) { return rt::ToInt16(rt::RoundHalfEven(rt::Val(rt::Trim(tekst)))).value_or(0); }

}  // namespace

KinderenPagina::KinderenPagina(const std::string& naam, bool eerste)
    : Form(naam), eerste_(eerste), eersteKind_(eerste ? 1 : 16) {
  NaarKind.Click = Bind(&KinderenPagina::NaarKind_Click);
  NaarMan.Click = [this] { NaarPartner(RecordNrMan, "Er is geen Man bekend"); };
  NaarVrouw.Click = [this] { NaarPartner(RecordNrVrouw, "Er is geen Vrouw bekend"); };
  BackButton.Click = Bind(&KinderenPagina::BackButton_Click);
  ErbijButton.Click = Bind(&KinderenPagina::ErbijButton_Click);
  ErafButton.Click = Bind(&KinderenPagina::ErafButton_Click);
}

void KinderenPagina::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(eerste_ ? "Toon Kinderen" : "Toon Kinderen (vervolg)");
  Hoofdmodule& hm = HM();
  RelatieMV77 relatie;
  // Only numbers from 2 up to the file's record count are read; any other number stops the load.
  if (hm.RelNr < 2 || hm.RelNr > relatie.AantalRecords()) {
    forms::MsgBox("Het opgegeven Relatienummer komt niet voor", forms::vbExclamation);
    // The second page reports the failure through RelNr -1; the first page leaves RelNr as it was.
    if (!eerste_) hm.RelNr = -1;
    return;
  }
  if (!relatie.Lees(hm.RelNr)) return;
  RecordNr.SetCaption(NrTekst(hm.RelNr));
  const RelatieWeergave w = RelatieVanBuffer(relatie);
  ToonGenoemde(w.man, RecordNrMan, VoorNmMan, AchterNmMan);
  ToonGenoemde(w.vrouw, RecordNrVrouw, VoorNmVrouw, AchterNmVrouw);

  ToonKnoppen(w.aantalKinderen);
  PersoonMV77 persoon;
  // The second page's last row stays empty: 29 children fill 14 rows there.
  const int rijen = eerste_ ? kRijen : kRijen - 1;
  // All 15 rows are visited, so rows left from an earlier load, or past the last child, are hidden
  // again.
  for (int i = 0; i < kRijen; ++i) {
    const int positie = eersteKind_ + i;
    // For example, on the second page with 20 children, row 4 shows position 20 and row 5,
    // position 21, is hidden.
    const bool getoond = i < rijen && positie <= w.aantalKinderen;
    for (forms::Control* veld : std::initializer_list<forms::Control*>{&KindLabel(i), &NaarKind(i), &VoorNmKind(i),
                                                                       &AchterNmKind(i), &KindPeriode(i)}) {
      veld->SetVisible(getoond);
    }
    if (!getoond) continue;
    const int16_t kind = w.kinderen[positie];
    GenoemdePersoon genoemd;
    genoemd.nr = kind;
    if (persoon.Lees(kind)) {
      genoemd.gelezen = true;
      genoemd.voornaam = persoon.VoorNaamTrue();
      genoemd.achternaam = persoon.AchterNaamTrue();
    }
    std::string voor, achter, periode;
    NamenMetStandaard(genoemd, "<onbekend>", voor, achter);
    persoon.Periode(kind, periode);
    KindLabel(i).SetCaption(rt::CStr(positie));
    NaarKind(i).SetCaption(rt::CStr(kind));
    VoorNmKind(i).SetCaption(voor);
    AchterNmKind(i).SetCaption(achter);
    KindPeriode(i).SetCaption(periode);
  }
  // After the reads, RelNr is taken back from the label, since the record calls may have used it.
  if (eerste_) hm.RelNr = Getal(RecordNr.Caption());
}

int16_t KinderenPagina::NeemRelatie() {
  const int16_t relatie = Getal(RecordNr.Caption());
  // A page without a relation leaves RelNr untouched.
  if (relatie != 0) HM().RelNr = relatie;
  return relatie;
}

void KinderenPagina::NaarKind_Click(int Index) { NaarPersoon(Getal(NaarKind(Index).Caption())); }

void KinderenPagina::NaarPartner(forms::Label& nummer, const char* geenMelding) {
  const int16_t nr = Getal(nummer.Caption());
  if (nr == 0) {
    forms::MsgBox(geenMelding, forms::vbExclamation);
    return;
  }
  NaarPersoon(nr);
}

void KinderenPagina::NaarPersoon(int16_t persoonNr) {
  // Closes this page, then the first page when on the second, and any relation view, before the
  // person view opens modally.
  forms::Unload(*this);
  if (!eerste_ && forms::isLoaded<ToonKinderen>()) forms::Unload(forms::get<ToonKinderen>());
  if (forms::isLoaded<ToonRelatie>()) forms::Unload(forms::get<ToonRelatie>());
  HM().PersNr = persoonNr;
  forms::get<ToonPersoon>().Show(forms::vbModal);
}

void KinderenPagina::BackButton_Click() { forms::Unload(*this); }

void KinderenPagina::Form_Unload(int16_t&) {
  Hoofdmodule& hm = HM();
  hm.BufPersNr = hm.BufRelNr = hm.BufPltsNr = -1;
  NeemRelatie();
}

void KinderenPagina::ErbijButton_Click() {
  Hoofdmodule& hm = HM();
  const int16_t relatie = NeemRelatie();
  if (relatie == 0) return;
  // Unless the dialog puts a number in PersNr, kind stays at most 0 and the click ends without a
  // change.
  hm.PersNr = -1;
  forms::get<KindErbij>().Show(forms::vbModal);
  // Set back from the label, because the dialog may have used RelNr.
  NeemRelatie();
  const int16_t kind = hm.PersNr;
  if (kind <= 0) return;
  PersoonMV77 persoon;
  if (!persoon.Lees(kind)) return;
  // A partner who is also a child of the relation would be their own
  // parent.
  if (kind == Getal(RecordNrMan.Caption()) || kind == Getal(RecordNrVrouw.Caption())) {
    forms::MsgBox("Een partner in deze relatie kan niet ook kind in deze relatie zijn", forms::vbExclamation);
    return;
  }
  // The relation the child's own record names as its parents; if it equals this one, the child is
  // already here.
  const int16_t oud = persoon.RelNrOuders();
  if (oud == relatie) {
    forms::MsgBox("Dit kind is al aanwezig in deze relatie", forms::vbExclamation);
    return;
  }
  if (oud != 0 && forms::MsgBox("Dit kind heeft al andere ouders.\r\nDe verbinding met die ouders verbreken ?",
                                forms::vbYesNo + forms::vbExclamation) == forms::vbNo) {
    return;
  }
  // Only when VerplaatsKind succeeds is the child's Ouders field rewritten, so the relation and
  // the person change together.
  const bool verplaatst = VerplaatsKind(kind, OudeRelatieMetKind(oud, kind), relatie);
  NeemRelatie();
  if (!verplaatst) {
    hm.PersNr = -1;
    return;
  }
  if (persoon.Lees(kind)) {
    // Ouders gets the relation number as the label shows it, trimmed.
    persoon.Zet("Ouders", rt::Trim(RecordNr.Caption()));
    hm.PersNr = kind;
    persoon.Schrijf();
  }
  NeemRelatie();
  // Reloading shows the new child and updates the buttons for the new count.
  Form_Load();
}

void KinderenPagina::ErafButton_Click() {
  Hoofdmodule& hm = HM();
  const int16_t relatie = NeemRelatie();
  if (relatie == 0) return;
  hm.PersNr = -1;
  forms::get<KindEraf>().Show(forms::vbModal);
  NeemRelatie();
  const int16_t kind = hm.PersNr;
  if (kind <= 0) return;
  // Moving to 0 takes the child out of this relation into none.
  const bool verplaatst = VerplaatsKind(kind, relatie, 0);
  NeemRelatie();
  if (!verplaatst) {
    hm.PersNr = -1;
    return;
  }
  // The child's own link is cleared only when it names this relation: a
  // link to other parents is theirs to keep.
  PersoonMV77 persoon;
  if (persoon.Lees(kind) && persoon.RelNrOuders() == relatie) {
    persoon.Zet("Ouders", "");
    hm.PersNr = kind;
    persoon.Schrijf();
  }
  NeemRelatie();
  // The first page redraws itself. The second page closes; with 16 children, one removal would
  // leave it empty.
  if (eerste_) {
    Form_Load();
  } else {
    forms::Unload(*this);
  }
}
