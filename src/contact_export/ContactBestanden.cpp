/*
 * Writes the sender file and the series file as lines of fixed-width fields, then gives them their
 * final names together, or removes them after a stopped run. schrijf opens a staged file, lets a
 * callback write the lines, closes it, and removes the staged file again on any failure. antwoord
 * turns the result into the final path or an error text that starts with "Fout". Both writers must
 * run before ZetContactBestandenNeer, which places the two staged files.
 */
#include "contact_export/ContactBestanden.h"

#include "contact_export/TRXTabellen.h"
#include "platform/files/NumberedFiles.h"
#include "platform/files/StagedFiles.h"
#include "platform/runtime/Number.h"
#include "settings/IniClass.h"
#include "settings/UitvoerPlaatsing.h"

namespace {

constexpr char kCR = '\r';

// Left-aligned, filled with spaces and cut at the width.
std::string veld(const std::string& waarde, size_t breedte) {
  // Cuts first, then pads: veld("Jansen", 3) gives "Jan" and veld("AB", 4) gives "AB  ", so every
  // field is exactly breedte characters wide.
  std::string tekst = waarde.substr(0, breedte);
  tekst.resize(breedte, ' ');
  return tekst;
}

struct Resultaat {
  bool geopend = false;
  files::Error fout;
  std::string nietVerwijderd;  // what of the failed file could not be removed
};

// Writes the file that is to replace pad through the given lines; on any
// failure it is gone, or named in nietVerwijderd, and pad is as it was.
Resultaat schrijf(const std::string& pad, const std::function<files::Error(int)>& inhoud) {
  int nr = files::FreeFile();
  Resultaat r;
  r.fout = files::OpenStaged(nr, pad);
  if (r.fout.ok()) {
    r.geopend = true;
    r.fout = inhoud(nr);
    // Close runs even after a failed write, so the file number is released. Its error counts only
    // when the writes succeeded, so the first failure is the one reported.
    files::Error sluiten = files::Close(nr);
    if (r.fout.ok()) r.fout = sluiten;
  }
  // What could not be removed is kept as text for the end of the error message.
  if (r.fout.failed()) r.nietVerwijderd = NietVerwijderd(files::RemoveStaged({pad}));
  return r;
}

std::string nietAangemaakt(const std::string& pad, const files::Error& fout) {
  return "Fout: Kan uitvoerbestand " + pad + " niet aanmaken" + kCR + fout.description;
}

// The answer of a writer: the final path, or the error text.
std::string antwoord(const Resultaat& r, const std::string& pad, const std::string& openFout) {
  if (r.fout.ok()) return pad;
  // Not opened means there is no write error to describe, so the caller's own open text is used.
  if (!r.geopend) return openFout + r.nietVerwijderd;
  return "Fout bij het schrijven van " + pad + kCR + r.fout.description + r.nietVerwijderd;
}

}  // namespace

std::string InzenderPad() { return IniClass().TekstDir() + "/CONTACT.INZ"; }
std::string ReeksenPad() { return IniClass().TekstDir() + "/CONTACT.FAM"; }

std::string InzenderRegel() {
  IniClass ini;
  std::string land = ini.IniWaarde("Gebruiker", "Land");
  // Only the exact value "Nederland" is shortened. Any other country is written as read, cut at 15
  // characters.
  if (land == "Nederland") land = "NL";
  // The widths 6+25+10+1+28+7+25+15+35 add up to the 152 characters of the line.
  return veld(ini.IniWaarde("Gebruiker", "Lidnr"), 6) + veld(ini.IniWaarde("Gebruiker", "Naam"), 25) +
         veld(ini.IniWaarde("Gebruiker", "Voornaam"), 10) + veld(ini.IniWaarde("Gebruiker", "Geslacht"), 1) +
         veld(ini.IniWaarde("Gebruiker", "Adres"), 28) + veld(ini.IniWaarde("Gebruiker", "Postcode"), 7) +
         veld(ini.IniWaarde("Gebruiker", "Plaats"), 25) + veld(land, 15) + veld(ini.IniWaarde("INTERNET", "Email"), 35);
}

std::string ReeksRegel(const Reeks& reeks, const std::string& lidnr) {
  // at() throws when reeks.Plaats is outside TRX().Plaatsen, so every series needs a valid place
  // index before it is written. The widths 25+25+3+3+4+4+6 give 70 characters.
  const std::string& entry = TRX().Plaatsen.at(static_cast<size_t>(reeks.Plaats));
  return veld(reeks.Naam, 25) + veld(TRXPlaatsNaam(entry), 25) + veld(TRXPlaatsProv(entry), 3) +
         veld(TRXPlaatsLand(entry), 3) + veld(rt::CStr(reeks.EersteJaar), 4) + veld(rt::CStr(reeks.LaatsteJaar), 4) +
         veld(lidnr, 6);
}

std::string SchrijfInzender() {
  std::string pad = InzenderPad();
  Resultaat r = schrijf(pad, [](int nr) { return files::PrintLine(nr, InzenderRegel()); });
  return antwoord(r, pad,
                  "Fout: Kan uitvoerbestand voor inzendergegevens " + pad + " niet openen" + kCR + r.fout.description);
}

std::string SchrijfReeksen(const Reekstabel& tabel, const std::function<void(int32_t)>& namen) {
  if (namen) namen(0);
  std::string pad = ReeksenPad();
  std::string lidnr = IniClass().IniWaarde("Gebruiker", "Lidnr");
  Resultaat r = schrijf(pad, [&](int nr) {
    std::string vorige;
    int32_t aantal = 0;
    for (const Reeks& reeks : tabel.Alle()) {
      // The first failed line ends the callback, and schrijf then closes and removes the staged
      // file.
      if (files::Error fout = files::PrintLine(nr, ReeksRegel(reeks, lidnr)); fout.failed()) return fout;
      // Counts changes of name between consecutive series: the names A, A, B report 1 and then 2.
      if (reeks.Naam != vorige) {
        vorige = reeks.Naam;
        if (namen) namen(++aantal);
      }
    }
    return files::Ok();
  });
  return antwoord(r, pad, "Fout: Kan uitvoerbestand voor reeksen " + pad + " niet openen");
}

std::string ZetContactBestandenNeer(std::string& nietVerwijderd) {
  const std::string inzender = InzenderPad();
  const std::string reeksen = ReeksenPad();
  const std::vector<std::string> doelen{inzender, reeksen};
  const files::Placement plaatsing = files::PlaceStaged(doelen);
  if (!plaatsing.ok()) {
    // plaatsing.failed indexes doelen, so the message names the file that could not take its name.
    return PlaatsingMelding(plaatsing, doelen, nietAangemaakt(doelen[plaatsing.failed], plaatsing.error));
  }
  nietVerwijderd = NietVerwijderd(plaatsing.leftBehind);
  return {};
}

std::string RuimContactBestandenOp() { return NietVerwijderd(files::RemoveStaged({InzenderPad(), ReeksenPad()})); }
