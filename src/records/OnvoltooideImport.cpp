#include "records/OnvoltooideImport.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/RecordSoorten.h"
#include "base/Stuurtekens.h"
#include "platform/files/FileSystem.h"
#include "platform/files/HeldWrites.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "records/ImportNotitie.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RecordBestand.h"

namespace records {

namespace {

// A note and what was found of it.
struct Notitie {
  NotitiePlek plek;  // its path, and the numbers of the open files beside it
  std::string map;   // its folder (the system's form)
  GelezenNotitie gelezen;
  // Beside the files opened with the set; else another set's, whose files
  // were opened only to judge it and to act on it with the rest.
  bool eigen = true;
  // The central place file's, beside the one file the set has open in
  // another folder than its own.
  bool centraal = false;
  std::vector<int> nummers = {};  // per file it names: the number it is open on, once it fits
  std::string reden = {};         // why it cannot be used; empty when it can
};

// The notes of one import (the same key): acted on together, or not at all.
// The note of the central place file comes first, as it is taken out first.
struct Import {
  std::string set;  // as shown
  std::vector<Notitie> notities;
  bool past() const {
    return std::all_of(notities.begin(), notities.end(),
                       [](const Notitie& n) { return n.gelezen.soort == NotitieGelezen::Ja && n.reden.empty(); });
  }
};

// Everything the notes of an opening ask for, found before any acts.
struct Oordeel {
  std::vector<Import> imports;
  std::vector<std::string> verouderd;  // notes of another folder whose import went in: only removed
  std::string leesfout;                // a note that could not be read: nothing is done (why)
};

// What stands where a note should, when it is no plain file.
std::string geenBestand(files::Found gevonden) {
  switch (gevonden) {
    case files::Found::Link: return "geen gewoon bestand maar een symbolische koppeling";
    case files::Found::Folder: return "geen gewoon bestand maar een map";
    case files::Found::Pipe: return "geen gewoon bestand maar een pipe";
    case files::Found::Device: return "geen gewoon bestand maar een apparaat";
    default: return "geen gewoon bestand";
  }
}

// Why a file of the note is not the file it was written for, if it is not;
// `nummer` the number it is open on. Only a file beside the note, open with
// its set, the same file (renamed with its folder, it still is), as long as
// the note says and holding, where the import writes over it, what it held
// before the import or what the import's end writes there: the files of
// another folder, a file put in its place (a copy, a backup, a link placed
// since) and a file that another program changed since (its administration
// record) are never cut or written.
std::string waaromNietPassend(const NotitieBestand& b, const Notitie& n, int& nummer) {
  if (b.naam.find('/') != std::string::npos || b.naam == "." || b.naam == "..") {
    return "ze noemt " + StuurtekensZichtbaar(files::ProgramName(b.naam)) + ", dat niet naast haar ligt";
  }
  const std::string pad = files::JoinPath(n.map, b.naam);
  const std::string naam = StuurtekensZichtbaar(files::ProgramName(pad));
  const auto open =
      std::find_if(n.plek.nummers.begin(), n.plek.nummers.end(), [&pad](int nr) { return files::PathOf(nr) == pad; });
  if (open == n.plek.nummers.end()) return "ze noemt " + naam + ", dat niet met de bestandenset is geopend";
  nummer = *open;
  // Where the file system numbers its files as it reads them in, a number
  // noted before a remount says nothing; a copy put in place is then told
  // by its administration record and the other bytes the note holds.
  if (files::NumbersLast(pad) &&
      files::IdentityOf(nummer) != files::FileIdentity{b.apparaat.value_or(n.gelezen.welk.device), b.inode}) {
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

// A note judged against its files: the number of each, or why it does not
// fit them.
void beoordeel(Notitie& n) {
  switch (n.gelezen.soort) {
    case NotitieGelezen::Onleesbaar: n.reden = "ze is onleesbaar"; return;
    case NotitieGelezen::GeenBestand: n.reden = "ze is " + geenBestand(n.gelezen.gevonden) + " en blijft staan"; return;
    case NotitieGelezen::Ja: break;
    case NotitieGelezen::Geen:
    case NotitieGelezen::Leesfout: return;  // never judged: there is none, or the opening stops
  }
  for (const NotitieBestand& b : n.gelezen.notitie.bestanden) {
    int nummer = 0;
    n.reden = waaromNietPassend(b, n, nummer);
    if (!n.reden.empty()) {
      n.nummers.clear();
      return;
    }
    n.nummers.push_back(nummer);
  }
}

// The record files that another set's note names beside it, found as an
// opening of that set finds them (the set's name, its folder's, and each
// extension, whatever the letter case on the disk), opened and locked as
// that opening opens them, on free numbers (added to `geopend`); a file
// that is not there is not made. Why they cannot be, if not: then nothing
// of its import is acted on.
std::string openAnderSet(Notitie& b, std::vector<int>& geopend) {
  const std::string set = files::NameOf(b.map);
  const std::vector<NotitieBestand>& genoemd = b.gelezen.notitie.bestanden;
  for (const RecordSoort& soort : kRecordSoorten) {
    const std::string pad = files::SystemPath(files::ProgramName(files::JoinPath(b.map, set + soort.extensie)));
    // Only the files the note names; a name that is none of the set's
    // files is left to the judging of the note, which says so.
    if (std::none_of(genoemd.begin(), genoemd.end(),
                     [&](const NotitieBestand& f) { return files::JoinPath(b.map, f.naam) == pad; })) {
      continue;
    }
    const std::string naam = files::ProgramName(pad);
    if (!files::Exists(naam)) return "ze noemt " + StuurtekensZichtbaar(naam) + ", dat er niet is";
    const int nummer = files::FreeFile();
    files::LockResult slot = files::LockResult::Unsupported;
    const files::Error fout = files::OpenRandomLocked(nummer, naam, static_cast<int>(soort.lengte), slot);
    if (slot == files::LockResult::InUse) return StuurtekensZichtbaar(naam) + " is in gebruik in een ander programma";
    if (fout.failed()) return MetOorzaak(StuurtekensZichtbaar(naam) + " kon niet worden geopend", fout);
    geopend.push_back(nummer);
    b.plek.nummers.push_back(nummer);
  }
  return {};
}

// The set's note that the central place file's note names, when that is
// the note of a set in the central file's folder (the data folder) as an
// opening of that set finds it: beside its person file, in the folder
// named after the set. Empty when it names no such note.
std::string setNotitie(const Notitie& centraal) {
  const std::string& eigenaar = centraal.gelezen.notitie.eigenaar;
  const size_t slash = eigenaar.find('/');
  if (slash == 0 || slash == std::string::npos || eigenaar.find('/', slash + 1) != std::string::npos) return {};
  const std::string set = eigenaar.substr(0, slash);
  if (set == "." || set == "..") return {};
  const std::string persoon =
      files::JoinPath(files::JoinPath(centraal.map, set), set + RecordSoortVan(PersoonMV77::kBestand).extensie);
  const std::string pad = EigenaarPad(centraal.plek.pad, eigenaar);
  return files::SystemPath(pad) == NotitieNaast(files::SystemPath(files::ProgramName(persoon))) ? pad : std::string();
}

// Why a note's owner line does not fit where the note lies, if it does
// not. Only the central place file's note names another, its set's, and
// that in the data folder: a note that names one from elsewhere, or one
// beside the set's files that names any, would have an opening cut files
// that are not the set's, or the central file alone.
std::string waaromEigenaarNietPast(const Notitie& n) {
  const std::string& eigenaar = n.gelezen.notitie.eigenaar;
  const std::string genoemd =
      "ze noemt " + StuurtekensZichtbaar(EigenaarPad(n.plek.pad, eigenaar)) + " als de importnotitie waar ze bij hoort";
  if (!n.centraal) return eigenaar.empty() ? "" : genoemd + ", wat alleen die van het centrale plaatsbestand doet";
  if (eigenaar.empty()) return "ze noemt geen importnotitie waar ze bij hoort";
  if (setNotitie(n).empty()) return genoemd + ", maar dat is geen importnotitie van een bestandenset in haar map";
  return {};
}

// The set a note tells of, as shown; the set being opened when it names
// none.
std::string setVan(const Notitie& n, const std::string& set) {
  return n.gelezen.notitie.set.empty() ? set : StuurtekensZichtbaar(n.gelezen.notitie.set);
}

// A note of another folder (the central place file's) joins the import of
// the set's note it names, when that note is there with its key: else its
// import went in, and it is only removed. The set's note is this opening's
// own, or another set's, judged with that set's files; while it cannot be
// read or used, nobody can tell what the import left, and nothing of it
// is acted on.
void voegBij(Notitie n, Oordeel& o, const std::string& set, std::vector<int>& geopend) {
  const std::string eigenaar = setNotitie(n);
  GelezenNotitie van = LeesNotitie(eigenaar);
  const std::string waarBij = "de importnotitie " + StuurtekensZichtbaar(eigenaar) + ", waar ze bij hoort, ";
  switch (van.soort) {
    case NotitieGelezen::Geen: o.verouderd.push_back(n.plek.pad); return;
    case NotitieGelezen::Leesfout:
      o.leesfout =
          MetOorzaak("De importnotitie " + StuurtekensZichtbaar(eigenaar) + " kon niet worden gelezen", van.fout);
      return;
    case NotitieGelezen::Onleesbaar: n.reden = waarBij + "is onleesbaar"; break;
    case NotitieGelezen::GeenBestand: n.reden = waarBij + "is " + geenBestand(van.gevonden); break;
    case NotitieGelezen::Ja:
      if (van.notitie.sleutel != n.gelezen.notitie.sleutel) {
        o.verouderd.push_back(n.plek.pad);
        return;
      }
      if (!van.notitie.eigenaar.empty()) n.reden = waarBij + "is niet die van een bestandenset";
  }
  if (!n.reden.empty()) {
    o.imports.push_back({setVan(n, set), {std::move(n)}});
    return;
  }
  beoordeel(n);
  for (Import& imp : o.imports) {
    const Notitie& zijne = imp.notities.back();
    if (zijne.gelezen.soort == NotitieGelezen::Ja && zijne.gelezen.welk == van.welk) {
      imp.notities.insert(imp.notities.begin(), std::move(n));
      return;
    }
  }
  Notitie ander{.plek = {eigenaar, {}},
                .map = files::FolderOf(files::SystemPath(eigenaar)),
                .gelezen = std::move(van),
                .eigen = false};
  ander.reden = openAnderSet(ander, geopend);
  if (ander.reden.empty()) beoordeel(ander);
  if (n.reden.empty() && !ander.reden.empty()) n.reden = waarBij + "kan niet worden gebruikt: " + ander.reden;
  Import imp{setVan(ander, set), {std::move(n)}};
  imp.notities.push_back(std::move(ander));
  o.imports.push_back(std::move(imp));
}

// Every note beside the open record files, judged with the files of its
// import before anything is acted on. Another set's files opened for that
// are added to `geopend`.
Oordeel beoordeelAlles(const std::string& set, std::vector<int>& geopend) {
  Oordeel o;
  std::vector<Notitie> notities;
  const std::vector<NotitiePlek> plekken = NotitiePlekken();
  for (const NotitiePlek& plek : plekken) {
    // A note being written when the program stopped is no note: what is
    // left of it goes. With the files locked, no import here writes one.
    VerwijderKladNotitie(plek.pad);
    // The note beside the person file comes first: every other folder is
    // the central place file's.
    Notitie n{.plek = plek,
              .map = files::FolderOf(files::PathOf(plek.nummers.front())),
              .gelezen = LeesNotitie(plek.pad),
              .centraal = &plek != &plekken.front()};
    if (n.gelezen.soort == NotitieGelezen::Geen) continue;
    if (n.gelezen.soort == NotitieGelezen::Leesfout) {
      o.leesfout = MetOorzaak("De importnotitie " + plek.pad + " kon niet worden gelezen", n.gelezen.fout);
      return o;
    }
    notities.push_back(std::move(n));
  }
  // The set's notes first, so that the central place file's finds the
  // import it belongs to. A note whose owner line does not fit where it
  // lies is judged alone, and does not fit.
  for (Notitie& n : notities) {
    if (n.gelezen.soort == NotitieGelezen::Ja) n.reden = waaromEigenaarNietPast(n);
  }
  const auto andereMappen = std::stable_partition(notities.begin(), notities.end(), [](const Notitie& n) {
    return !n.centraal || n.gelezen.soort != NotitieGelezen::Ja || !n.reden.empty();
  });
  for (auto n = notities.begin(); n != andereMappen; ++n) {
    if (n->reden.empty()) beoordeel(*n);
    o.imports.push_back({setVan(*n, set), {std::move(*n)}});
  }
  for (auto n = andereMappen; n != notities.end() && o.leesfout.empty(); ++n) voegBij(std::move(*n), o, set, geopend);
  return o;
}

// The files of the note as they were before its import, on the disk.
files::Error haalUit(const Notitie& n, std::string& wat) {
  for (size_t i = 0; i < n.nummers.size(); ++i) {
    const NotitieBestand& b = n.gelezen.notitie.bestanden[i];
    wat = files::ProgramName(files::PathOf(n.nummers[i]));
    std::vector<files::Piece> voor;
    for (const NotitieStuk& stuk : b.stukken) voor.emplace_back(stuk.positie, stuk.voor);
    if (files::Error fout = files::PutBack(n.nummers[i], b.lengte, voor); fout.failed()) return fout;
  }
  return files::Ok();
}

// The import taken out of all its files, then its notes removed, the
// central place file's first; why not, if not.
std::string haalUit(const Import& imp) {
  std::string wat;
  files::Error fout;
  for (const Notitie& n : imp.notities) {
    if (fout = haalUit(n, wat); fout.failed()) break;
  }
  for (const Notitie& n : imp.notities) {
    if (fout.failed()) break;
    wat = "de importnotitie " + StuurtekensZichtbaar(n.plek.pad);
    fout = VerwijderNotitie(n.plek.pad);
  }
  if (fout.ok()) return {};
  return MetOorzaak(
      "Een import in de bestandenset " + imp.set + " is niet afgemaakt en kon er niet uit worden gehaald: " + wat,
      fout);
}

// What the user is told of an import taken out. A set's note alone that
// names no place file is that of an import on the central place file whose
// note was no longer there to take it out with (the user took it as in
// when another set opened that file while this one could not be opened):
// only the files the note names are put back, and the places stay.
std::string uitgehaald(const Import& imp) {
  const std::string begin =
      "Een import in de bestandenset " + imp.set + " is niet afgemaakt en is er weer uitgehaald: ";
  const Notitie& n = imp.notities.front();
  if (imp.notities.size() > 1 ||
      std::find(n.nummers.begin(), n.nummers.end(), PlaatsMV77::kBestand) != n.nummers.end()) {
    return begin + "de bestanden zijn zoals ze voor de import waren";
  }
  const std::vector<NotitieBestand>& bestanden = n.gelezen.notitie.bestanden;
  std::string namen;
  for (size_t i = 0; i < bestanden.size(); ++i) {
    namen += (i == 0                     ? ""
              : i + 1 < bestanden.size() ? ", "
                                         : " en ") +
             StuurtekensZichtbaar(files::ProgramName(bestanden[i].naam));
  }
  return begin + namen +
         (bestanden.size() == 1 ? " is zoals het voor de import was" : " zijn zoals ze voor de import waren") +
         "; de plaatsen die de import aan het centrale plaatsbestand toevoegde, blijven daar staan als plaatsen die "
         "geen record noemt";
}

// The import taken as in, as the user chose: nothing cut, the notes of this
// opening that are files removed (the central place file's first), so that
// they never act later; what the import added to the central place file
// stays there, as places no record names. What stands under a note's name
// that is no file, and the note of another set, which is that set's to
// judge, stay.
std::string neemAlsIn(const Import& imp) {
  for (const Notitie& n : imp.notities) {
    if (!n.eigen || n.gelezen.gevonden != files::Found::PlainFile) continue;
    if (const files::Error fout = VerwijderNotitie(n.plek.pad); fout.failed()) {
      return MetOorzaak("De importnotitie " + n.plek.pad + " kon niet worden verwijderd", fout);
    }
  }
  return {};
}

// The files of another set opened for its note, closed again however the
// opening ends.
struct AndereBestanden {
  std::vector<int> nummers;
  ~AndereBestanden() {
    for (int nummer : nummers) files::Close(nummer);
  }
};

}  // namespace

bool HaalOnvoltooideImportUit(const std::string& set) {
  AndereBestanden ander;
  const Oordeel o = beoordeelAlles(set, ander.nummers);
  const std::string nietGeopend =
      "De bestandenset " + set + " is niet geopend: bij het volgende openen wordt het opnieuw geprobeerd";
  if (!o.leesfout.empty()) {
    forms::MsgBox(o.leesfout + "\r" + nietGeopend, forms::vbCritical);
    return false;
  }
  std::string onbruikbaar;
  for (const Import& imp : o.imports) {
    for (const Notitie& n : imp.notities) {
      if (n.eigen && !imp.past() && !n.reden.empty()) {
        onbruikbaar += "De importnotitie " + n.plek.pad + " kan niet worden gebruikt: " + n.reden + "\r";
      }
    }
  }
  // The default leaves everything as it is: the answer Ja cannot be undone.
  if (!onbruikbaar.empty() &&
      forms::MsgBox(onbruikbaar +
                        "Een import die niet is afgemaakt, kan nog in de bestanden staan; ze zijn niet "
                        "veranderd.\rBestandenset " +
                        set + " openen zoals hij is?",
                    forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2) != forms::vbYes) {
    return false;
  }
  std::vector<std::string> regels;
  std::string mislukking;
  for (const Import& imp : o.imports) {
    mislukking = imp.past() ? haalUit(imp) : neemAlsIn(imp);
    if (!mislukking.empty()) break;
    if (imp.past()) regels.push_back(uitgehaald(imp));
  }
  for (size_t i = 0; mislukking.empty() && i < o.verouderd.size(); ++i) {
    if (const files::Error fout = VerwijderNotitie(o.verouderd[i]); fout.failed()) {
      mislukking = MetOorzaak("De importnotitie " + o.verouderd[i] + " kon niet worden verwijderd", fout);
    }
  }
  if (!mislukking.empty()) {
    regels.push_back(mislukking);
    regels.push_back(nietGeopend);
  }
  if (!regels.empty()) {
    std::string tekst;
    for (const std::string& r : regels) tekst += (tekst.empty() ? "" : "\r") + r;
    forms::MsgBox(tekst, mislukking.empty() ? forms::vbExclamation : forms::vbCritical);
  }
  return mislukking.empty();
}

}  // namespace records
