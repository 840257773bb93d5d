#include "settings/IniClass.h"

#include <chrono>
#include <utility>

#include "base/Hoofdmodule.h"
#include "platform/forms/End.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "settings/IniOpslag.h"
#include "settings/IniSleutel.h"
#include "settings/IniTekst.h"
#include "settings/InstellingenSamenvoegen.h"
#include "settings/SetLijstSamenvoegen.h"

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

std::string leesFout(const files::Error& fout, const char* bestand = kIniBestand) {
  return std::string("Fout bij het lezen van het IniBestand (") + bestand + ")" + kCR + fout.description;
}

// What is said of the copy of a rewrite that broke off in place, found:
// put back, or not (fout: why), and then what that means (staart).
void meldHerstel(IniLezing::Herstel herstel, const files::Error& fout, const std::string& staart) {
  const std::string afgebroken = std::string("Het opslaan van het IniBestand (") + kIniBestand + ") is afgebroken; ";
  switch (herstel) {
    case IniLezing::Herstel::Geen: return;
    case IniLezing::Herstel::Teruggezet:
      forms::MsgBox(afgebroken + "het is teruggezet uit " + kIniSlot, forms::vbInformation);
      return;
    case IniLezing::Herstel::NietTeruggezet:
      forms::MsgBox(afgebroken + "het kon niet worden teruggezet uit " + kIniSlot + kCR + fout.description +
                        (staart.empty() ? "" : kCR + staart),
                    forms::vbCritical);
      return;
  }
}

struct Herschrijving {
  enum Uitkomst { Gelukt, Bezet, GeenSlot, NietGelezen, NietTeruggezet, NietBewaard, NietGeopend, Mislukt } uitkomst;
  files::Error fout;
  // Lines for the end of the message: what the file holds when writing it
  // broke off, the files of the rewrite the system did not let it remove.
  std::string nasleep;
  const char* bestand = kIniBestand;  // the file fout is of
};

// Reads the settings the file holds, writes the new file with this
// program's changes applied to them and puts it in place, while no other
// copy of the program does the same. Without the lock nothing is written:
// another program is in the middle of it, or stopped there. Nothing is
// shown here: a message waiting for the user would keep the others waiting.
// The file is replaced as every output replaces a user's file: a link is
// written through, the file keeps its protection, and at every moment the
// name holds a whole file, the old one or the new one, or the file is
// written in place with a copy kept that the next holder of the lock puts
// back (IniOpslag).
Herschrijving herschrijf() {
  Hoofdmodule& hm = HM();
  IniOpslag opslag(IniOpslag::Voor::Schrijven, kSlotWachttijd);
  if (opslag.PlaatsFout().failed()) return {Herschrijving::NietGelezen, opslag.PlaatsFout(), {}};
  switch (opslag.Slot()->state()) {
    case files::NamedLock::State::Held:
    case files::NamedLock::State::Unsupported: break;
    case files::NamedLock::State::InUse: return {Herschrijving::Bezet, files::Ok(), {}};
    case files::NamedLock::State::NotOpened: return {Herschrijving::GeenSlot, opslag.Slot()->Failure(), {}};
  }
  const IniLezing lezing = opslag.Lees();
  if (lezing.herstel == IniLezing::Herstel::NietTeruggezet) {
    return {Herschrijving::NietTeruggezet, lezing.herstelFout, {}};
  }
  Instellingen inBestand;
  switch (lezing.soort) {
    case IniLezing::Soort::Gelezen: inBestand = ini::UitTekst(lezing.tekst); break;
    // A file that is not there has had no settings of another program's put in it.
    case IniLezing::Soort::NietGemaakt: inBestand = hm.InstellingenInBestand; break;
    // What the file holds is not known, so it is not written over.
    default: return {Herschrijving::NietGelezen, lezing.fout, {}, lezing.bestand};
  }
  InstellingenSamenvoegen(inBestand, hm.InstellingenInBestand, hm.Getoond, hm);
  // Read now: what this program changed since is what differs from it, also
  // when the new file does not take its place.
  hm.InstellingenInBestand = std::move(inBestand);
  const std::string tekst = ini::BestandsTekst(hm);
  const bool eerder = lezing.soort == IniLezing::Soort::Gelezen;
  const IniSchrijving schrijving = opslag.Schrijf(tekst, eerder ? &lezing.tekst : nullptr);
  switch (schrijving.uitkomst) {
    case IniSchrijving::Uitkomst::Gelukt: break;
    case IniSchrijving::Uitkomst::SlotKwijt: return {Herschrijving::Bezet, files::Ok(), schrijving.nasleep};
    case IniSchrijving::Uitkomst::NietBewaard:
      return {Herschrijving::NietBewaard, schrijving.fout, schrijving.nasleep, kIniSlot};
    case IniSchrijving::Uitkomst::NietGeopend: return {Herschrijving::NietGeopend, schrijving.fout, schrijving.nasleep};
    case IniSchrijving::Uitkomst::Mislukt: return {Herschrijving::Mislukt, schrijving.fout, schrijving.nasleep};
  }
  // As the file gives the settings back, code page 437 and all.
  hm.InstellingenInBestand = ini::UitTekst(tekst);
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
  instellingen.Getoond = {};
  ini::ZetStandaarden(instellingen);
  // What a file not there yet gives: the defaults.
  instellingen.InstellingenInBestand = instellingen;

  IniLezing lezing = IniOpslag(IniOpslag::Voor::Lezen, kSlotWachttijd).Lees();
  if (lezing.soort == IniLezing::Soort::NietGemaakt) {
    std::string vraag = openFout(lezing.fout) + kCR + "Druk op OK om een nieuw IniBestand te maken" + kCR +
                        "Druk op Annuleren om te stoppen";
    if (forms::MsgBox(vraag, forms::vbOKCancel + forms::vbExclamation) == forms::vbCancel) forms::End();
    IniSchrijf();
    lezing = IniOpslag(IniOpslag::Voor::Lezen, kSlotWachttijd).Lees();
    if (lezing.soort == IniLezing::Soort::NietGemaakt || lezing.soort == IniLezing::Soort::NietGeopend) {
      forms::MsgBox(openFout(lezing.fout), forms::vbAbortRetryIgnore + forms::vbCritical);
      forms::End();
    }
  }
  meldHerstel(lezing.herstel, lezing.herstelFout, "Gewijzigde instellingen worden niet opgeslagen");
  // Not put back, the file may be unfinished: the copy holds the settings,
  // and nothing is written over the file in this run.
  if (lezing.herstel == IniLezing::Herstel::NietTeruggezet) instellingen.IniOnvolledig = true;
  if (lezing.soort != IniLezing::Soort::Gelezen) {
    // A file that is there but cannot be read now (refused, a device error,
    // nothing in it) still holds the user's settings and sets, or did: the
    // run goes on with the defaults and writes nothing, so that neither a
    // new file nor the backup rotation of a later save can take its place.
    instellingen.IniOnvolledig = true;
    const std::string fout = lezing.soort == IniLezing::Soort::NietGeopend ? openFout(lezing.fout, lezing.bestand)
                                                                           : leesFout(lezing.fout, lezing.bestand);
    std::string vraag = fout + kCR + "Het IniBestand blijft ongewijzigd; gewijzigde instellingen worden " +
                        "niet opgeslagen" + kCR + "Druk op OK om met de standaardinstellingen te starten" + kCR +
                        "Druk op Annuleren om te stoppen";
    if (forms::MsgBox(vraag, forms::vbOKCancel + forms::vbExclamation) == forms::vbCancel) forms::End();
    return;
  }
  ini::LeesTekst(lezing.tekst, instellingen);
  instellingen.InstellingenInBestand = instellingen;
}

void IniClass::IniSchrijf() const {
  if (HM().IniOnvolledig) return;
  auto [uitkomst, fout, nasleep, bestand] = herschrijf();
  // Not written: the changes stay in memory, and the next rewrite that
  // gets the lock and can read the file writes them.
  const std::string nietOpgeslagen = std::string(1, kCR) + "De instellingen zijn niet opgeslagen";
  switch (uitkomst) {
    case Herschrijving::Gelukt: return;
    case Herschrijving::Bezet:
      forms::MsgBox(std::string("Het IniBestand (") + kIniBestand + ") is in gebruik in een ander programma" +
                        nietOpgeslagen + nasleep,
                    forms::vbCritical);
      return;
    case Herschrijving::GeenSlot: forms::MsgBox(openFout(fout, kIniSlot) + nietOpgeslagen, forms::vbCritical); return;
    case Herschrijving::NietGelezen:
      // The file's list is not known, so it is not written over.
      forms::MsgBox(leesFout(fout, bestand) + nietOpgeslagen, forms::vbCritical);
      return;
    case Herschrijving::NietTeruggezet:
      meldHerstel(IniLezing::Herstel::NietTeruggezet, fout, "De instellingen zijn niet opgeslagen");
      return;
    case Herschrijving::NietBewaard:
      // The file would be written in place, and no copy to put it back
      // from could be kept: it is not written at all.
      forms::MsgBox(std::string("Fout bij het schrijven van het IniBestand (") + bestand + ")" + kCR +
                        fout.description + nietOpgeslagen + nasleep,
                    forms::vbCritical);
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
  if (hm.IniOnvolledig) return;
  const IniLezing lezing = IniOpslag(IniOpslag::Voor::Lezen, kSlotWachttijd).Lees();
  meldHerstel(lezing.herstel, lezing.herstelFout, "");
  if (lezing.soort != IniLezing::Soort::Gelezen) return;
  const SetRegelLijst inBestand = ini::UitTekst(lezing.tekst).SetRegels;
  hm.SetRegels = SetLijstSamenvoegen(inBestand, hm.InstellingenInBestand.SetRegels, hm.SetRegels);
  hm.InstellingenInBestand.SetRegels = inBestand;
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
