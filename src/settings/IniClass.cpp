#include "settings/IniClass.h"

#include <chrono>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NamedLock.h"
#include "platform/files/NumberedFiles.h"
#include "platform/files/StagedFiles.h"
#include "platform/forms/End.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "settings/IniSleutel.h"
#include "settings/SetLijstSamenvoegen.h"
#include "settings/UitvoerPlaatsing.h"

namespace {

constexpr char kCR = '\r';

// A rewrite takes a moment; a copy of the program that holds the lock
// longer than this is stuck.
constexpr std::chrono::seconds kSlotWachttijd{10};

// The message of a file of the settings that cannot be opened: the settings
// file itself, or the lock of its rewrite.
std::string openFout(const files::Error& fout, const char* bestand = kIniBestand) {
  return std::string("Fout bij het openen van het IniBestand (") + bestand + ")" + kCR + fout.description;
}

std::string leesFout(const files::Error& fout) {
  return std::string("Fout bij het lezen van het IniBestand (") + kIniBestand + ")" + kCR + fout.description;
}

void leesRegel(std::string_view sectie, std::string_view naam, const std::string& tekst, Instellingen& instellingen) {
  auto plaats = ini::Zoek(sectie, naam, ini::kLezen);
  if (!plaats) return;
  const ini::Sleutel& sleutel = *plaats->sleutel;
  std::string waarde = sleutel.dos437 ? DosNaarWindows(tekst) : tekst;
  switch (sleutel.regel) {
    case ini::Regel::Gewoon: break;
    case ini::Regel::AlleenAlsLeeg:
      if (!ini::AlsTekst(*plaats, instellingen).empty()) return;
      break;
    case ini::Regel::LeegGeeftStandaard:
      if (waarde.empty()) waarde = sleutel.standaard;
      break;
  }
  ini::ZetTekst(*plaats, waarde, instellingen);
  ini::PasGrensToe(sleutel, instellingen);
}

// Reads up to the end of the file or its first read error, which it answers.
files::Error leesBestand(int nr, Instellingen& instellingen) {
  std::string sectie;
  std::string regel;
  while (!files::Eof(nr)) {
    if (auto fout = files::LineInput(nr, regel); fout.failed()) return fout;
    regel = rt::Trim(regel);
    if (!regel.empty() && regel[0] == '[') {
      // A lone "[" names nothing and leaves the section as it was.
      if (regel.size() >= 2) sectie = rt::Trim(std::string_view(regel).substr(1, regel.size() - 2));
      continue;
    }
    auto is = regel.find('=');
    if (is == std::string::npos) continue;
    std::string naam = rt::Trim(std::string_view(regel).substr(0, is));
    if (!naam.empty()) leesRegel(sectie, naam, rt::Trim(std::string_view(regel).substr(is + 1)), instellingen);
  }
  return files::Ok();
}

// Writes every section in catalogue order; the first failure ends it.
files::Error schrijfSecties(int nr, Instellingen& instellingen) {
  std::string_view sectie;
  auto regel = [&](const std::string& tekst) { return files::PrintLine(nr, tekst); };
  for (const ini::Sleutel& sleutel : ini::Catalogus()) {
    if (!(sleutel.gebruik & ini::kSchrijven)) continue;
    if (sleutel.sectie != sectie) {
      if (!sectie.empty()) {
        if (auto fout = regel(""); fout.failed()) return fout;
      }
      sectie = sleutel.sectie;
      if (auto fout = regel("[" + std::string(sectie) + "]"); fout.failed()) return fout;
    }
    const auto* lijst = std::get_if<ini::Lijst>(&sleutel.variabele);
    int16_t laatste = lijst ? lijst->aantal : 0;
    for (int16_t index = lijst ? 1 : 0; index <= laatste; ++index) {
      std::string waarde = ini::AlsTekst({&sleutel, index}, instellingen);
      if (lijst && waarde.empty()) continue;
      std::string naam(sleutel.naam);
      if (lijst) naam += rt::CStr(index);
      if (sleutel.dos437) waarde = WindowsNaarDos(waarde);
      if (auto fout = regel(naam + "=" + waarde); fout.failed()) return fout;
    }
  }
  return files::Ok();
}

// The old file becomes the backup as a copy, made beside it under a name of
// its own and renamed over the backup in one step: the settings file keeps
// its name all along. A backup that cannot be made leaves the earlier one as
// it was; the settings are in the new file.
void maakBackup() {
  int nr = files::FreeFile();
  files::Error fout = files::OpenInput(nr, kIniBestand);
  if (fout.failed()) return;
  std::string bytes;
  if (files::Lof(nr) > 0) fout = files::InputBytes(nr, static_cast<size_t>(files::Lof(nr)), bytes);
  files::Close(nr);
  if (fout.failed()) return;
  nr = files::FreeFile();
  std::string kopie;
  if (files::OpenUniqueScratch(nr, kIniBackup, kopie).failed()) return;
  // The user's name and address are in it: it gets the settings file's
  // protection before a byte is written, whatever the backup it replaces had.
  fout = files::KeepProtection(kIniBestand, kopie);
  if (fout.ok()) fout = files::Print(nr, bytes);
  const files::Error sluiten = files::Close(nr);
  if (fout.ok()) fout = sluiten;
  if (fout.ok()) fout = files::Replace(kopie, kIniBackup);
  if (fout.failed()) files::Kill(kopie);
}

// The list of sets the file holds now. A file that is not there has had no
// list of another program's put in it.
files::Error leesSetRegels(SetRegelLijst& lijst) {
  int nr = files::FreeFile();
  files::Error fout = files::OpenInput(nr, kIniBestand);
  if (fout.failed()) {
    if (!files::NotThere(fout, kIniBestand)) return fout;
    lijst = HM().SetRegelsInBestand;
    return files::Ok();
  }
  Instellingen gelezen;
  fout = leesBestand(nr, gelezen);
  files::Close(nr);
  if (fout.ok()) lijst = gelezen.SetRegels;
  return fout;
}

struct Herschrijving {
  enum Uitkomst { Gelukt, Bezet, GeenSlot, NietGelezen, NietGeopend, Mislukt } uitkomst;
  files::Error fout;
  // Lines for the end of the message: what the file holds when writing it
  // broke off, the files of the rewrite the system did not let it remove.
  std::string nasleep;
};

// Reads the list of sets the file holds, writes the new file with this
// program's changes applied to it and puts it in place, while no other
// copy of the program does the same. Without the lock nothing is written:
// another program is in the middle of it, or stopped there. Nothing is
// shown here: a message waiting for the user would keep the others waiting.
// The file is replaced as every output replaces a user's file: a link is
// written through, the file keeps its protection, and at every moment the
// name holds a whole file, the old one or the new one.
Herschrijving herschrijf() {
  Hoofdmodule& hm = HM();
  files::NamedLock slot(kIniSlot, kSlotWachttijd);
  switch (slot.state()) {
    case files::NamedLock::State::Held:
    case files::NamedLock::State::Unsupported: break;
    case files::NamedLock::State::InUse: return {Herschrijving::Bezet, files::Ok(), {}};
    case files::NamedLock::State::NotOpened: return {Herschrijving::GeenSlot, slot.Failure(), {}};
  }
  SetRegelLijst inBestand;
  if (auto fout = leesSetRegels(inBestand); fout.failed()) return {Herschrijving::NietGelezen, fout, {}};
  hm.SetRegels = SetLijstSamenvoegen(inBestand, hm.SetRegelsInBestand, hm.SetRegels);
  const int nr = files::FreeFile();
  files::Error fout = files::OpenStaged(nr, kIniBestand);
  if (fout.failed()) return {Herschrijving::NietGeopend, fout, NietVerwijderd(files::RemoveStaged({kIniBestand}))};
  fout = schrijfSecties(nr, hm);
  const files::Error sluiten = files::Close(nr);
  if (fout.ok()) fout = sluiten;
  if (fout.failed()) return {Herschrijving::Mislukt, fout, NietVerwijderd(files::RemoveStaged({kIniBestand}))};
  if (files::Exists(kIniBestand)) maakBackup();
  const files::Placement plaatsing = files::PlaceStaged({kIniBestand});
  if (!plaatsing.ok()) {
    return {Herschrijving::Mislukt, plaatsing.error, PlaatsingMelding(plaatsing, {kIniBestand}, "")};
  }
  // As the file gives the entries back, code page 437 and all.
  for (size_t i = 0; i < hm.SetRegels.size(); ++i) {
    hm.SetRegelsInBestand[i] = DosNaarWindows(WindowsNaarDos(hm.SetRegels[i]));
  }
  return {Herschrijving::Gelukt, files::Ok(), {}};
}

}  // namespace

std::string IniClass::IniWaarde(const std::string& sectie, const std::string& sleutel) const {
  std::string resultaat = "???";
  if (auto plaats = ini::Zoek(sectie, sleutel, ini::kVragen)) resultaat = ini::AlsTekst(*plaats, HM());
  if (resultaat == "???") forms::MsgBox("Onbekende Sectie/Tag:" + sectie + "," + sleutel, forms::vbCritical);
  return resultaat;
}

void IniClass::IniZet(const std::string& sectie, const std::string& sleutel, const std::string& waarde) const {
  auto plaats = ini::Zoek(sectie, sleutel, ini::kZetten);
  if (!plaats) {
    forms::MsgBox("Onbekende Sectie/Tag (in IniZet):" + sectie + "," + sleutel, forms::vbCritical);
    return;
  }
  ini::ZetTekst(*plaats, waarde, HM());
}

void IniClass::IniLees() const {
  Hoofdmodule& instellingen = HM();
  instellingen.IniOnvolledig = false;
  for (const ini::Sleutel& sleutel : ini::Catalogus()) {
    if (sleutel.gebruik & ini::kSchrijven) ini::ZetStandaard(sleutel, instellingen);
  }

  int nr = files::FreeFile();
  files::Error fout = files::OpenInput(nr, kIniBestand);
  if (fout.failed() && !files::NotThere(fout, kIniBestand)) {
    // A file that is there but cannot be read now (refused, a device error)
    // still holds the user's settings and sets: the run goes on with the
    // defaults and writes nothing, so that neither a new file nor the backup
    // rotation of a later save can take its place.
    instellingen.IniOnvolledig = true;
    std::string vraag = openFout(fout) + kCR + "Het IniBestand blijft ongewijzigd; gewijzigde instellingen worden " +
                        "niet opgeslagen" + kCR + "Druk op OK om met de standaardinstellingen te starten" + kCR +
                        "Druk op CANCEL om te stoppen";
    if (forms::MsgBox(vraag, forms::vbOKCancel + forms::vbExclamation) == forms::vbCancel) forms::End();
    return;
  }
  if (fout.failed()) {
    std::string vraag =
        openFout(fout) + kCR + "Druk op OK om een nieuw IniBestand te maken" + kCR + "Druk op CANCEL om te stoppen";
    if (forms::MsgBox(vraag, forms::vbOKCancel + forms::vbExclamation) == forms::vbCancel) forms::End();
    IniSchrijf();
    fout = files::OpenInput(nr, kIniBestand);
    if (fout.failed()) {
      forms::MsgBox(openFout(fout), forms::vbAbortRetryIgnore + forms::vbCritical);
      forms::End();
    }
  }
  fout = leesBestand(nr, instellingen);
  files::Close(nr);
  instellingen.SetRegelsInBestand = instellingen.SetRegels;
  if (fout.failed()) {
    // The settings after the failing line keep their defaults; writing them
    // back would put those defaults over the user's settings and the backup.
    instellingen.IniOnvolledig = true;
    forms::MsgBox(leesFout(fout) + kCR + "Gewijzigde instellingen worden niet opgeslagen", forms::vbCritical);
  }
}

void IniClass::IniSchrijf() const {
  if (HM().IniOnvolledig) return;
  auto [uitkomst, fout, nasleep] = herschrijf();
  // Not written: the changes stay in memory, and the next rewrite that
  // gets the lock and can read the file writes them.
  const std::string nietOpgeslagen = std::string(1, kCR) + "De instellingen zijn niet opgeslagen";
  switch (uitkomst) {
    case Herschrijving::Gelukt: return;
    case Herschrijving::Bezet:
      forms::MsgBox(
          std::string("Het IniBestand (") + kIniBestand + ") is in gebruik in een ander programma" + nietOpgeslagen,
          forms::vbCritical);
      return;
    case Herschrijving::GeenSlot: forms::MsgBox(openFout(fout, kIniSlot) + nietOpgeslagen, forms::vbCritical); return;
    case Herschrijving::NietGelezen:
      // The file's list is not known, so it is not written over.
      forms::MsgBox(leesFout(fout) + nietOpgeslagen, forms::vbCritical);
      return;
    case Herschrijving::NietGeopend:
      if (forms::MsgBox(openFout(fout), forms::vbOKCancel + forms::vbCritical) == forms::vbCancel) {
        forms::End();
      }
      break;
    case Herschrijving::Mislukt: break;
  }
  // The cause the system gave, also where the new file could not be made.
  forms::MsgBox("Fatale fout (" + fout.description + ")" + nasleep, forms::vbCritical);
  forms::End();
}

void IniClass::SetLijstBijwerken() const {
  Hoofdmodule& hm = HM();
  SetRegelLijst inBestand;
  if (hm.IniOnvolledig || leesSetRegels(inBestand).failed()) return;
  hm.SetRegels = SetLijstSamenvoegen(inBestand, hm.SetRegelsInBestand, hm.SetRegels);
  hm.SetRegelsInBestand = inBestand;
}

// The getters: each asks IniWaarde, so a key it does not know gives "???"
// with IniWaarde's message.
namespace {

constexpr const char* kGeenSetAanwezig = "<geen bestandenset aanwezig>";
constexpr const char* kGeenSetActief = "<geen bestandenset actief>";
constexpr int16_t kMaxSets = 99;

std::string setSleutel(int16_t index) { return "Set" + rt::CStr(index); }

}  // namespace

std::string IniClass::DataDir() const { return IniWaarde("Systeem", "Data"); }

std::string IniClass::ProgDir() const { return IniWaarde("Systeem", "Prog"); }

std::string IniClass::TempDir() const { return IniWaarde("Systeem", "Tempdir"); }

std::string IniClass::TekstDir() const { return DataDir() + "/" + ActieveSet() + "/TEKST"; }

std::string IniClass::IndexDir() const { return DataDir() + "/" + ActieveSet() + "/INDEX"; }

std::string IniClass::SetOmschrijving(int16_t index) const { return IniWaarde("Sets", setSleutel(index)); }

std::string IniClass::bestandenset(int16_t index) const {
  std::string regel = SetOmschrijving(index);
  if (regel.empty()) return index == 1 ? kGeenSetAanwezig : "";
  return rt::UCase(regel.substr(0, regel.find(',')));
}

std::string IniClass::BestandenSetOms(int16_t index) const {
  std::string regel = SetOmschrijving(index);
  auto komma = regel.find(',');
  return komma == std::string::npos ? "" : regel.substr(komma + 1);
}

std::string IniClass::ActieveSet() const {
  std::string set = rt::UCase(IniWaarde("Systeem", "Set"));
  return set.empty() ? kGeenSetActief : set;
}

std::string IniClass::ActieveSetOms() const { return IniWaarde("Systeem", "SetOms"); }

std::string IniClass::ToonTrouw() const {
  std::string waarde = IniWaarde("Genealogie", "HuwData");
  return waarde.empty() ? "2" : waarde;
}

int16_t IniClass::BestandenSetIndex(const std::string& naam) const {
  for (int16_t index = 1; index <= kMaxSets; ++index) {
    std::string set = bestandenset(index);
    if (set.empty()) return 0;
    if (set == naam) return index;
  }
  return 0;
}

int16_t IniClass::AantalBestandenSets() const {
  if (bestandenset(1) == kGeenSetAanwezig) return 0;
  int16_t aantal = 1;
  while (aantal < kMaxSets && !bestandenset(aantal + 1).empty()) ++aantal;
  return aantal;
}

std::string IniClass::TekstF(int16_t index) const { return IniWaarde("Funktietoetsen", "F" + rt::CStr(index)); }

std::string IniClass::separator() const { return rt::Val(IniWaarde("Genealogie", "DatumForm")) == 0 ? "-" : "."; }
