#include "records/OnvoltooideImport.h"

#include <algorithm>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/files/HeldWrites.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "records/ImportNotitie.h"
#include "records/RecordBestand.h"

namespace records {

namespace {

// What a note asks for.
struct Oordeel {
  enum class Soort {
    Geen,         // there is none
    Verouderd,    // of another folder's files, while its import went in: removed, nothing else
    Uithalen,     // its import is to be taken out
    Onbruikbaar,  // it cannot be acted on safely (`reden`)
    Leesfout,     // it, or the note it names, could not be read (`fout`, `wat`)
  } soort = Soort::Geen;
  ImportNotitie notitie;
  std::vector<int> nummers;  // per file of the note: its number now
  std::string reden;
  std::string wat;
  files::Error fout;
};

Oordeel onbruikbaar(Oordeel o, std::string reden) {
  o.soort = Oordeel::Soort::Onbruikbaar;
  o.reden = std::move(reden);
  return o;
}

Oordeel leesfout(Oordeel o, std::string wat, files::Error fout) {
  o.soort = Oordeel::Soort::Leesfout;
  o.wat = std::move(wat);
  o.fout = std::move(fout);
  return o;
}

// Why a file of the note is not the file it was written for, if it is not;
// `nummer` the number it is open on. Only a file beside the note, open with
// the set, the same file (renamed with its folder, it still is), as long as
// the note says and holding, where the import writes over it, what it held
// before the import or what the import's end writes there: the files of
// another folder, a file put in its place (a copy, a backup, a link placed
// since) and a file that another program changed since (its administration
// record) are never cut or written.
std::string pastNiet(const NotitieBestand& b, const NotitiePlek& plek, uint64_t apparaat, int& nummer) {
  const std::string hier = files::FolderOf(files::PathOf(plek.nummers.front()));
  if (b.naam.find('/') != std::string::npos || b.naam == "." || b.naam == "..") {
    return "ze noemt " + files::ProgramName(b.naam) + ", dat niet naast haar ligt";
  }
  const std::string pad = files::JoinPath(hier, b.naam);
  const std::string naam = files::ProgramName(pad);
  const auto open =
      std::find_if(plek.nummers.begin(), plek.nummers.end(), [&pad](int n) { return files::PathOf(n) == pad; });
  if (open == plek.nummers.end()) return "ze noemt " + naam + ", dat niet met de bestandenset is geopend";
  nummer = *open;
  if (files::IdentityOf(nummer) != files::FileIdentity{b.apparaat.value_or(apparaat), b.inode}) {
    return naam + " is niet meer het bestand waarvoor ze is geschreven";
  }
  const auto lengte = static_cast<size_t>(b.lengte);
  for (const NotitieStuk& stuk : b.stukken) {
    // Put so that no sum can run past the largest number.
    if (stuk.positie > lengte || stuk.voor.size() > lengte - stuk.positie) return "ze past niet bij " + naam;
  }
  if (files::Lof(nummer) < b.lengte) return naam + " is korter dan ze zegt";
  for (const NotitieStuk& stuk : b.stukken) {
    const std::string nu = files::BytesAt(nummer, stuk.positie, stuk.voor.size());
    if (nu != stuk.voor && (stuk.na.empty() || nu != stuk.na)) return naam + " is buiten de import om veranderd";
  }
  return {};
}

Oordeel beoordeel(const NotitiePlek& plek) {
  using Soort = Oordeel::Soort;
  Oordeel o;
  GelezenNotitie gelezen = LeesNotitie(plek.pad);
  o.notitie = std::move(gelezen.notitie);
  switch (gelezen.soort) {
    case NotitieGelezen::Geen: return o;
    case NotitieGelezen::Leesfout: return leesfout(std::move(o), plek.pad, gelezen.fout);
    case NotitieGelezen::Onleesbaar: return onbruikbaar(std::move(o), "ze is onleesbaar");
    case NotitieGelezen::GeenBestand: return onbruikbaar(std::move(o), "ze is geen gewoon bestand");
    case NotitieGelezen::Ja: break;
  }
  if (!o.notitie.eigenaar.empty()) {
    // Only while the set's note of the same import is there did that import
    // not go in; while that note cannot be looked at, nobody can tell.
    const std::string eigenaar = EigenaarPad(plek.pad, o.notitie.eigenaar);
    const GelezenNotitie van = LeesNotitie(eigenaar);
    const std::string waarBij = "de importnotitie " + eigenaar + ", waar ze bij hoort, ";
    switch (van.soort) {
      case NotitieGelezen::Geen: o.soort = Soort::Verouderd; return o;
      case NotitieGelezen::Leesfout: return leesfout(std::move(o), eigenaar, van.fout);
      case NotitieGelezen::Onleesbaar: return onbruikbaar(std::move(o), waarBij + "is onleesbaar");
      case NotitieGelezen::GeenBestand: return onbruikbaar(std::move(o), waarBij + "is geen gewoon bestand");
      case NotitieGelezen::Ja:
        if (van.notitie.sleutel != o.notitie.sleutel) {
          o.soort = Soort::Verouderd;
          return o;
        }
    }
  }
  for (const NotitieBestand& b : o.notitie.bestanden) {
    int nummer = 0;
    if (std::string reden = pastNiet(b, plek, gelezen.apparaat, nummer); !reden.empty()) {
      return onbruikbaar(std::move(o), std::move(reden));
    }
    o.nummers.push_back(nummer);
  }
  o.soort = Soort::Uithalen;
  return o;
}

// The files of the note as they were before its import, on the disk.
files::Error haalUit(const Oordeel& o, std::string& wat) {
  for (size_t i = 0; i < o.nummers.size(); ++i) {
    const NotitieBestand& b = o.notitie.bestanden[i];
    wat = files::ProgramName(files::PathOf(o.nummers[i]));
    std::vector<files::Piece> voor;
    for (const NotitieStuk& stuk : b.stukken) voor.emplace_back(stuk.positie, stuk.voor);
    if (files::Error fout = files::PutBack(o.nummers[i], b.lengte, voor); fout.failed()) return fout;
  }
  return files::Ok();
}

}  // namespace

bool HaalOnvoltooideImportUit(const std::string& set) {
  using Soort = Oordeel::Soort;
  std::string mislukking;
  // The imports taken out: their set, and for a note of another folder the
  // files it named (empty for the set's own).
  std::vector<std::pair<std::string, std::string>> uit;
  bool geweigerd = false;  // the user chose not to open the set as it is
  // The set's own note last: a note of another folder is acted on only
  // while the set's note of its import is still there.
  std::vector<NotitiePlek> plekken = NotitiePlekken();
  std::reverse(plekken.begin(), plekken.end());
  for (const NotitiePlek& plek : plekken) {
    // A note being written when the program stopped is no note: what is
    // left of it goes. With the files locked, no import here writes one.
    VerwijderKladNotitie(plek.pad);
    const Oordeel o = beoordeel(plek);
    if (o.soort == Soort::Geen) continue;
    if (o.soort == Soort::Leesfout) {
      mislukking = MetOorzaak("De importnotitie " + o.wat + " kon niet worden gelezen", o.fout);
      break;
    }
    if (o.soort == Soort::Onbruikbaar) {
      const int antwoord = forms::MsgBox("De importnotitie " + plek.pad + " kan niet worden gebruikt: " + o.reden +
                                             "\rEen import die niet is afgemaakt, kan nog in de bestanden staan; ze "
                                             "zijn niet veranderd.\rBestandenset " +
                                             set + " openen zoals hij is?",
                                         forms::vbYesNo + forms::vbExclamation);
      if (antwoord != forms::vbYes) {
        geweigerd = true;
        break;
      }
    }
    std::string wat;
    files::Error fout;
    if (o.soort == Soort::Uithalen) fout = haalUit(o, wat);
    if (fout.ok()) {
      wat = "de importnotitie " + plek.pad;
      fout = VerwijderNotitie(plek.pad);
    }
    if (fout.failed()) {
      mislukking = MetOorzaak("Een import in de bestandenset " + o.notitie.set +
                                  " is niet afgemaakt en kon er niet uit worden gehaald: " + wat,
                              fout);
      break;
    }
    if (o.soort != Soort::Uithalen) continue;
    std::string namen;
    if (!o.notitie.eigenaar.empty()) {
      for (int n : o.nummers) namen += (namen.empty() ? "" : ", ") + files::ProgramName(files::PathOf(n));
    }
    uit.emplace_back(o.notitie.set, namen);
  }
  std::vector<std::string> regels;
  for (const auto& u : uit) {
    const std::string& van = u.first;
    const std::string& namen = u.second;
    // A set whose own files were taken out is told of once, whatever other
    // files its import was taken out of.
    const bool eigen =
        std::any_of(uit.begin(), uit.end(), [&van](const auto& v) { return v.first == van && v.second.empty(); });
    if (eigen && !namen.empty()) continue;
    regels.push_back(namen.empty() ? "Een import in de bestandenset " + van +
                                         " is niet afgemaakt en is er weer uitgehaald: de bestanden zijn zoals ze "
                                         "voor de import waren"
                                   : "Een import in de bestandenset " + van + " is niet afgemaakt; wat die aan " +
                                         namen + " toevoegde, is er weer uitgehaald");
  }
  const bool mislukt = !mislukking.empty();
  if (mislukt) {
    regels.push_back(mislukking);
    regels.push_back("De bestandenset " + set +
                     " is niet geopend: bij het volgende openen wordt het opnieuw geprobeerd");
  } else if (geweigerd && !regels.empty()) {
    regels.push_back("De bestandenset " + set + " is niet geopend");
  }
  if (!regels.empty()) {
    std::string tekst;
    for (const std::string& r : regels) tekst += (tekst.empty() ? "" : "\r") + r;
    forms::MsgBox(tekst, mislukt ? forms::vbCritical : forms::vbExclamation);
  }
  return !mislukt && !geweigerd;
}

}  // namespace records
