#include "contact_export/ContactBestanden.h"

#include <optional>

#include "contact_export/TRXTabellen.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Number.h"
#include "settings/IniClass.h"

namespace {

constexpr char kCR = '\r';

std::string tijdelijk(const std::string& pad) { return pad + ".TMP"; }

// Left-aligned, filled with spaces and cut at the width.
std::string veld(const std::string& waarde, size_t breedte) {
  std::string tekst = waarde.substr(0, breedte);
  tekst.resize(breedte, ' ');
  return tekst;
}

struct Resultaat {
  bool geopend = false;
  files::Error fout;
};

// Writes the file through the given lines; on any failure the file is gone.
Resultaat schrijf(const std::string& pad, const std::function<files::Error(int)>& inhoud) {
  int nr = files::FreeFile();
  Resultaat r;
  r.fout = files::OpenOutput(nr, pad);
  if (r.fout.failed()) return r;
  r.geopend = true;
  r.fout = inhoud(nr);
  files::Error sluiten = files::Close(nr);
  if (r.fout.ok()) r.fout = sluiten;
  if (r.fout.failed()) files::Kill(pad);
  return r;
}

// The whole file as it is.
files::Error leesBestand(const std::string& pad, std::string& inhoud) {
  int nr = files::FreeFile();
  files::Error fout = files::OpenInput(nr, pad);
  if (fout.failed()) return fout;
  inhoud.clear();
  if (files::Lof(nr) > 0) fout = files::InputBytes(nr, static_cast<size_t>(files::Lof(nr)), inhoud);
  files::Close(nr);
  return fout;
}

// Puts back the file that was at pad before (none: removes it); false when
// that failed.
bool zetTerug(const std::string& pad, const std::optional<std::string>& oud) {
  if (!oud) return files::Kill(pad).ok();
  Resultaat r = schrijf(tijdelijk(pad), [&oud](int nr) { return files::Print(nr, *oud); });
  return r.fout.ok() && files::Replace(tijdelijk(pad), pad).ok();
}

std::string nietAangemaakt(const std::string& pad, const files::Error& fout) {
  return "Fout: Kan uitvoerbestand " + pad + " niet aanmaken" + kCR + fout.description;
}

// The answer of a writer: the final path, or the error text.
std::string antwoord(const Resultaat& r, const std::string& pad, const std::string& openFout) {
  if (r.fout.ok()) return pad;
  if (!r.geopend) return openFout;
  return "Fout bij het schrijven van " + pad + kCR + r.fout.description;
}

}  // namespace

std::string InzenderPad() { return IniClass().TekstDir() + "/CONTACT.INZ"; }
std::string ReeksenPad() { return IniClass().TekstDir() + "/CONTACT.FAM"; }

std::string InzenderRegel() {
  IniClass ini;
  std::string land = ini.IniWaarde("Gebruiker", "Land");
  if (land == "Nederland") land = "NL";
  return veld(ini.IniWaarde("Gebruiker", "Lidnr"), 6) + veld(ini.IniWaarde("Gebruiker", "Naam"), 25) +
         veld(ini.IniWaarde("Gebruiker", "Voornaam"), 10) + veld(ini.IniWaarde("Gebruiker", "Geslacht"), 1) +
         veld(ini.IniWaarde("Gebruiker", "Adres"), 28) + veld(ini.IniWaarde("Gebruiker", "Postcode"), 7) +
         veld(ini.IniWaarde("Gebruiker", "Plaats"), 25) + veld(land, 15) + veld(ini.IniWaarde("INTERNET", "Email"), 35);
}

std::string ReeksRegel(const Reeks& reeks, const std::string& lidnr) {
  const std::string& entry = TRX().Plaatsen.at(static_cast<size_t>(reeks.Plaats));
  return veld(reeks.Naam, 25) + veld(TRXPlaatsNaam(entry), 25) + veld(TRXPlaatsProv(entry), 3) +
         veld(TRXPlaatsLand(entry), 3) + veld(rt::CStr(reeks.EersteJaar), 4) + veld(rt::CStr(reeks.LaatsteJaar), 4) +
         veld(lidnr, 6);
}

std::string SchrijfInzender() {
  std::string pad = InzenderPad();
  Resultaat r = schrijf(tijdelijk(pad), [](int nr) { return files::PrintLine(nr, InzenderRegel()); });
  return antwoord(r, pad,
                  "Fout: Kan uitvoerbestand voor inzendergegevens " + pad + " niet openen" + kCR + r.fout.description);
}

std::string SchrijfReeksen(const Reekstabel& tabel, const std::function<void(int32_t)>& namen) {
  if (namen) namen(0);
  std::string pad = ReeksenPad();
  std::string lidnr = IniClass().IniWaarde("Gebruiker", "Lidnr");
  Resultaat r = schrijf(tijdelijk(pad), [&](int nr) {
    std::string vorige;
    int32_t aantal = 0;
    for (const Reeks& reeks : tabel.Alle()) {
      if (files::Error fout = files::PrintLine(nr, ReeksRegel(reeks, lidnr)); fout.failed()) return fout;
      if (reeks.Naam != vorige) {
        vorige = reeks.Naam;
        if (namen) namen(++aantal);
      }
    }
    return files::Ok();
  });
  return antwoord(r, pad, "Fout: Kan uitvoerbestand voor reeksen " + pad + " niet openen");
}

// Each file takes its name in one step, over the old one. The old sender
// file is kept in memory until the series file has its name, so that a
// series file that cannot take its name leaves the old pair.
std::string ZetContactBestandenNeer() {
  const std::string inzender = InzenderPad();
  const std::string reeksen = ReeksenPad();
  std::string melding;
  std::optional<std::string> oudeInzender;
  files::Error fout;
  if (files::Exists(inzender)) {
    oudeInzender.emplace();
    fout = leesBestand(inzender, *oudeInzender);
    if (fout.failed()) melding = "Fout bij het lezen van " + inzender + kCR + fout.description;
  }
  if (melding.empty()) {
    fout = files::Replace(tijdelijk(inzender), inzender);
    if (fout.failed()) melding = nietAangemaakt(inzender, fout);
  }
  if (melding.empty()) {
    fout = files::Replace(tijdelijk(reeksen), reeksen);
    if (fout.failed()) {
      melding = nietAangemaakt(reeksen, fout);
      if (!zetTerug(inzender, oudeInzender)) {
        melding += std::string(1, kCR) + "Het nieuwe " + inzender + " hoort niet bij het oude " + reeksen;
      }
    }
  }
  RuimContactBestandenOp();
  return melding;
}

void RuimContactBestandenOp() {
  for (const std::string& pad : {InzenderPad(), ReeksenPad()}) {
    if (files::Exists(tijdelijk(pad))) files::Kill(tijdelijk(pad));
  }
}
