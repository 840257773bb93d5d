#include "entry/WijzigOpm.h"

#include <algorithm>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "fields/AndersOpslaan.h"
#include "platform/runtime/LineBreak.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/OpmOmbreken.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"

namespace {

// What is left after the tenth line counts only when there is more than
// blanks and line breaks.
bool IetsVerloren(const std::string& rest) { return !rt::TrimBlanksAndBreaksAtEnd(rest).empty(); }

// Shown before the lost text, so that the user can tell what it is.
constexpr long kVerlorenBegin = 40;

}  // namespace

WijzigOpm::WijzigOpm() : OpmVenster("WijzigOpm") {
  pagina_.gelezen = false;
  regels_.Plat(OpmTekst);
  Opslaan.Click = Bind(&WijzigOpm::Opslaan_Click);
  BackButton.Click = Bind(&WijzigOpm::BackButton_Click);
}

void WijzigOpm::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Wijzig Opmerking");
  VlaggenWijzigbaar();
  Hoofdmodule& hm = HM();
  int16_t opmCode = 0, opmRecord = 0;
  if (!ToonEigenaar(opmCode, opmRecord)) return;

  OpmMV77 opm;
  pagina_ = LeesPagina(opm, opmCode, opmRecord);
  OpmTekst.SetText(pagina_.tekst);
  ToonVlaggen(pagina_.tekst.empty() ? kOpmStandaardVlaggen : pagina_.vlaggen);
  const auto eersteRegel = static_cast<int16_t>(hm.OpmRegelStart + 1);

  hm.WijzigOpmRecord = opmRecord;
  hm.WijzigOpmCode = opmCode;
  hm.WijzigOpmRegel = eersteRegel;
  hm.WijzigOpmVeld = hm.OpmVeldCode;
  Opslaan.SetEnabled(true);
}

void WijzigOpm::Opslaan_Click() {
  // A save that failed part way may have changed the owner's chain: the
  // next try starts from the owner as it is now, not as Load read it.
  if (nietOpgeslagen_ && !LeesEigenaarOpnieuw()) return;
  const Hoofdmodule& hm = HM();
  // A page whose text was left as it was is not wrapped again: its lines
  // go to the writer as they were read, so that no word moves between them
  // and each keeps the bytes it was read from; only the flags change.
  const bool ongewijzigd = OpmTekst.Text() == pagina_.tekst;
  OmgebrokenOpmerking pagina;
  if (ongewijzigd) {
    pagina.regels = GelezenRegels();
  } else {
    pagina = OmbreekOpmerking(OpmTekst.Text());
  }
  OpmTekstRegels& regels = pagina.regels;
  const std::string& rest = pagina.rest;

  OpmMV77 opm;
  OpmRegelRecords records{};
  int16_t vorige = 0;
  // Past a line that cannot be found the page is not saved: on a failing
  // disk the next lines would each fail as well.
  for (int k = 0; k < 10 && (k == 0 || records[k - 1] != -1); ++k) {
    int16_t nr = 0, voor = 0;
    opm.OpmRecordNr(hm.WijzigOpmCode, hm.WijzigOpmRecord, hm.WijzigOpmVeld, static_cast<int16_t>(hm.WijzigOpmRegel + k),
                    nr, voor, Onwaar);
    records[k] = nr;
    if (k == 0) vorige = voor;
  }
  // A read error has been told by the remark class; the page stays for
  // another try.
  if (opm.Leesfouten() > 0) return;
  // Over a broken chain the writer would store the marker text that stands
  // for the missing line, or link the page where it cannot be found again.
  if (std::find(records.begin(), records.end(), -1) != records.end()) {
    forms::MsgBox(
        "Deze opmerking kan niet worden opgeslagen: de verwijzingen tussen de opmerkingsrecords zijn beschadigd.\r\n"
        "Herstel eerst het Opmerkingenbestand met Corrigeer Bestanden, Verwijzingen (normale records), "
        "Opmerkingenrecord.",
        forms::vbExclamation);
    return;
  }
  // What the window shows of a page it could not read whole is not the
  // page: a marker where a line could not be read, no flags for it. Saved,
  // it would replace the stored lines and flags.
  if (!pagina_.gelezen) {
    forms::MsgBox(
        "Deze opmerking kan niet worden opgeslagen: ze kon bij het openen niet geheel worden gelezen.\r\n"
        "Sluit het venster en open de opmerking opnieuw.",
        forms::vbExclamation);
    return;
  }
  if (!ongewijzigd && !AndersOpslaanToegestaan({{"Opmerking", &OpmTekst, AndereTekens(regels, records)}})) return;
  if (!GesplitstToegestaan(pagina.gesplitst)) return;
  if (IetsVerloren(rest) &&
      forms::MsgBox("De tekst past niet in 10 regels van 80 tekens; wat niet past gaat verloren, vanaf:\r\n\"" +
                        rt::Left(rest, kVerlorenBegin) +
                        (static_cast<long>(rest.size()) > kVerlorenBegin ? "...\"" : "\"") + "\r\nToch opslaan ?",
                    forms::vbYesNo + forms::vbExclamation) != forms::vbYes) {
    OpmTekst.SetFocus();
    return;
  }

  const bool relatie = IsRelatie();
  if (!opm.SchrijfOpmerking(regels, records, vorige, relatie ? int16_t{0} : EigenaarNr(),
                            relatie ? EigenaarNr() : int16_t{0}, hm.WijzigOpmRecord, Vlaggen(), hm.WijzigOpmVeld)) {
    // The writer has said what failed. What the user typed stays, to try
    // again or to copy elsewhere.
    nietOpgeslagen_ = true;
    OpmTekst.SetFocus();
    return;
  }
  opgeslagen_ = true;
  forms::Unload(*this);
}

// The file cannot mark where a word was cut, so it reads back with a blank
// there; a link broken so is better corrected before it is stored.
bool WijzigOpm::GesplitstToegestaan(const std::vector<size_t>& gesplitst) {
  if (gesplitst.empty()) return true;
  const std::string& tekst = OpmTekst.Text();
  std::string woorden;
  for (const size_t begin : gesplitst) {
    const size_t einde = std::min(tekst.find_first_of(" \r\n", begin), tekst.size());
    woorden += "\r\n\"" + rt::Left(tekst.substr(begin, einde - begin), kVerlorenBegin) +
               (static_cast<long>(einde - begin) > kVerlorenBegin ? "...\"" : "\"");
  }
  const std::string vraag =
      gesplitst.size() == 1
          ? "Een woord langer dan een regel van 80 tekens wordt gesplitst en leest daarna met een spatie erin:"
          : "Woorden langer dan een regel van 80 tekens worden gesplitst en lezen daarna met een spatie erin:";
  if (forms::MsgBox(vraag + woorden + "\r\nToch opslaan ?", forms::vbYesNo + forms::vbExclamation) == forms::vbYes) {
    return true;
  }
  OpmTekst.SetFocus();
  OpmTekst.SetSelStart(static_cast<int>(gesplitst.front()));
  return false;
}

OpmTekstRegels WijzigOpm::GelezenRegels() const {
  OpmTekstRegels regels;
  for (size_t k = 0; k < pagina_.regels.size() && k < regels.size(); ++k) {
    // Each line as its record holds it, blanks at its start included, so
    // that it keeps the record's bytes. A line of blanks reads as an empty
    // text, which the writer would take for no line at all.
    const std::string& dos = pagina_.regels[k].dos;
    regels[k] = dos.empty() ? " " : DosNaarWindows(dos);
  }
  return regels;
}

std::vector<AnderTeken> WijzigOpm::AndereTekens(const OpmTekstRegels& regels, const OpmRegelRecords& records) const {
  // A line that reads as the record it goes to keeps that record's bytes;
  // every other line is written converted. Only the bytes of the lines not
  // kept change: a character typed into another line that reads as one of
  // the kept bytes is not theirs.
  std::vector<bool> blijft(pagina_.regels.size(), false);
  std::string omgezet;
  for (size_t k = 0; k < regels.size(); ++k) {
    if (regels[k].empty()) continue;
    const auto oud = std::find_if(pagina_.regels.begin(), pagina_.regels.end(),
                                  [&](const PaginaRegel& regel) { return regel.record == records[k]; });
    if (oud != pagina_.regels.end() && RegelHoudtBytes(oud->dos, k > 0 ? regels[k - 1] : "", regels[k])) {
      blijft[static_cast<size_t>(oud - pagina_.regels.begin())] = true;
      continue;
    }
    omgezet += regels[k];
  }
  std::string dos;
  for (size_t i = 0; i < pagina_.regels.size(); ++i) {
    if (!blijft[i]) dos += pagina_.regels[i].dos;
  }
  return AndersOpgeslagen(dos, omgezet, Tekenset::Dos);
}

bool WijzigOpm::IsRelatie() { return RecordNr(2).Visible(); }

int16_t WijzigOpm::EigenaarNr() { return static_cast<int16_t>(rt::Val(RecordNr(IsRelatie() ? 2 : 0).Caption())); }

bool WijzigOpm::LeesEigenaarOpnieuw() {
  Hoofdmodule& hm = HM();
  if (IsRelatie()) {
    RelatieMV77 relatie;
    if (!relatie.Lees(EigenaarNr())) return false;
    hm.WijzigOpmRecord = relatie.OpmRecord();
    hm.WijzigOpmCode = relatie.OpmCode();
  } else {
    PersoonMV77 persoon;
    if (!persoon.Lees(EigenaarNr())) return false;
    hm.WijzigOpmRecord = persoon.OpmRecord();
    hm.WijzigOpmCode = persoon.OpmCode();
  }
  return true;
}

void WijzigOpm::BackButton_Click() { forms::Unload(*this); }

void WijzigOpm::Form_Unload(int16_t&) {
  Hoofdmodule& hm = HM();
  // Any closing but a save (the close box too) counts as Terug.
  if (!opgeslagen_) hm.BufPersNr = hm.BufRelNr = hm.BufPltsNr = -1;
  hm.BufOpmNr = -1;
  hm.OpmRegelStart = 0;
}
