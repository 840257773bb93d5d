#include "shell/VerwijderSetForm.h"

#include <vector>

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/files/FileSystem.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/ImportNotitie.h"
#include "settings/IniClass.h"
#include "shell/BestandenSet.h"
#include "shell/MenuWindow.h"
#include "shell/SetLijst.h"

namespace {

// Deletes the plain files of a directory, ignoring failures: hidden files
// and directories stay, and then the directory's removal reports. A linked
// directory is not emptied, so nothing outside the set is touched.
void VerwijderBestanden(const std::string& map) {
  if (files::IsSymbolicLink(map)) return;
  std::vector<files::DirEntry> inhoud;
  if (files::ListDirectory(map, inhoud).failed()) return;
  for (const files::DirEntry& entry : inhoud) {
    if (entry.isDirectory || entry.name.front() == '.') continue;
    files::Kill(files::JoinPath(map, entry.name));
  }
}

// A directory that is not there (the INDEX directory is never made) is
// removed already; only one that stays is reported.
void VerwijderMap(const std::string& pad, const std::string& wat) {
  files::Error fout = files::RmDir(pad);
  if (fout.ok() || files::NotThere(fout, pad)) return;
  forms::MsgBox("Verwijderen van de " + wat + " voor bestandenset is niet gelukt (" + pad +
                    ").\r\n Verwijder de directory zelf via de Windows Verkenner.",
                forms::vbExclamation);
}

// Destroyed files cannot be had back: the user says so once, and Enter
// says No.
bool VernietigenBevestigd(const std::string& naam) {
  return forms::MsgBox("Bestandenset " + naam + " en al zijn bestanden vernietigen?",
                       forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2) == forms::vbYes;
}

}  // namespace

VerwijderSetForm::VerwijderSetForm() : Form("VerwijderSetForm") {
  SetPicklist.KeyDown = Bind(&VerwijderSetForm::SetPicklist_KeyDown);
  OKButton.Click = Bind(&VerwijderSetForm::OKButton_Click);
  CancelButton.Click = Bind(&VerwijderSetForm::CancelButton_Click);
  DeleteNeeLabel.Click = Bind(&VerwijderSetForm::DeleteNeeLabel_Click);
  DeleteJaLabel.Click = Bind(&VerwijderSetForm::DeleteJaLabel_Click);
}

void VerwijderSetForm::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Verwijder Bestandendset");
  std::string vorigeNaam = HM().ActieveSetNaam;
  VulSetLijst(SetPicklist);
  DeleteJa.SetValue(true);
  ToonActieveSet(SetPicklist, vorigeNaam);
}

void VerwijderSetForm::SetPicklist_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = SetPicklist.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return CancelButton_Click();
  SetPicklist.SetText(tekst);
}

std::string VerwijderSetForm::ZoekNaam() const {
  const std::string& tekst = SetPicklist.Text();
  auto komma = tekst.find(',');
  if (komma == std::string::npos) return rt::Trim(rt::Left(tekst, 8));
  return komma > 0 ? tekst.substr(0, komma) : tekst;
}

// The name is looked up, and checked for the disk, before the open set is
// closed: a refusal leaves the open set open and the dialog up, and so does
// a No to destroying the files, asked only once nothing can refuse it.
void VerwijderSetForm::OKButton_Click() {
  const std::string& tekst = SetPicklist.Text();
  std::string naam = tekst.empty() ? kGeenSetActief : tekst.substr(0, tekst.find(','));
  if (naam == kGeenSetActief) {
    HM().ActieveSetNaam = naam;
    forms::MsgBox("Geen Bestandenset gekozen", forms::vbExclamation);
    return;
  }
  if (naam == kGeenSetAanwezig) {
    HM().ActieveSetNaam = naam;
  } else {
    int16_t idx = IniClass().BestandenSetIndex(ZoekNaam());
    if (idx == 0) {
      forms::MsgBox("Bestandenset niet gevonden in MORIVANT.INI", forms::vbExclamation);
      return;
    }
    naam = rt::UCase(naam);
    SetPaden paden = PadenVanSet(naam);
    bool vanSchijf = DeleteJa.Value();
    if (vanSchijf && !GeldigeSetNaam(naam)) return MeldOngeldigeSetNaam(naam);
    if (vanSchijf && files::IsSymbolicLink(paden.map)) {
      std::string melding = "De directory van de bestandenset is een koppeling naar een andere plaats en wordt ";
      forms::MsgBox(melding + "niet verwijderd (" + paden.map + ").", forms::vbExclamation);
      return;
    }
    // Another program's set is neither taken from under it nor off the list
    // it was opened from; the set open here is locked by this program. A
    // name that cannot be a set's directory names no set that is open.
    if (naam != HM().ActieveSetNaam && GeldigeSetNaam(naam) && InGebruikElders(paden)) return;
    if (vanSchijf && !VernietigenBevestigd(naam)) return;
    SluitRecordBestanden();
    HM().ActieveSetNaam = kGeenSetActief;
    HaalUitLijst(idx);
    if (vanSchijf) VerwijderVanSchijf(paden);
  }
  MenuWindow& hoofd = forms::get<MenuWindow>();
  hoofd.Statusbalk.SetText(kStatusTekst + HM().ActieveSetNaam);
  hoofd.GeenSetGeopend();
  forms::Unload(*this);
}

void VerwijderSetForm::HaalUitLijst(int16_t idx) {
  IniClass ini;
  int16_t n = ini.AantalBestandenSets();
  if (idx < n) ini.IniZet("Sets", "Set" + rt::CStr(idx), ini.bestandenset(n) + "," + ini.BestandenSetOms(n));
  ini.IniZet("Sets", "Set" + rt::CStr(n), "");
  ini.IniZet("Systeem", "Set", "");
  ini.IniZet("Systeem", "SetOms", "");
  ini.IniSchrijf();
}

// Every failure is reported and the next step goes on.
void VerwijderSetForm::VerwijderVanSchijf(const SetPaden& paden) {
  bool allesWeg = true;
  for (size_t i = 0; i < paden.bestanden.size(); ++i) {
    const RecordBestandSoort& soort = RecordBestanden()[i];
    files::Error fout = files::Kill(paden.bestanden[i]);
    if (fout.ok()) continue;
    allesWeg = allesWeg && files::NotThere(fout, paden.bestanden[i]);
    if (soort.nummer == 4) {
      forms::MsgBox("Verwijderen gaat nog even niet uit van het gebruik van een centraal plaatsbestand.",
                    forms::vbExclamation);
    }
    forms::MsgBox(std::string("Fout bij het verwijderen van het ") + soort.naam + " (" + paden.bestanden[i] + ", " +
                      rt::CStr(fout.number) + " " + fout.description + ")",
                  forms::vbCritical);
  }
  // The note of an import that did not finish speaks of the files just
  // deleted; while one of them stays, so does the note that can mend it.
  if (allesWeg) {
    const std::string notitie = records::NotitieNaast(paden.bestanden[0]);
    records::VerwijderKladNotitie(notitie);
    files::Kill(notitie);
  }
  VerwijderBestanden(paden.tekst);
  VerwijderMap(paden.tekst, "TEKST-directory");
  VerwijderMap(paden.index, "INDEX-directory");
  VerwijderMap(paden.map, "data-directory");
}

void VerwijderSetForm::CancelButton_Click() {
  MenusNaTerug();
  forms::Unload(*this);
}

void VerwijderSetForm::DeleteNeeLabel_Click() { DeleteNee.SetValue(true); }
void VerwijderSetForm::DeleteJaLabel_Click() { DeleteJa.SetValue(true); }
