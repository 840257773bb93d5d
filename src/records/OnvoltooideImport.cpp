#include "records/OnvoltooideImport.h"

#include <algorithm>
#include <vector>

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

Oordeel beoordeel(const NotitiePlek& plek) {
  using Soort = Oordeel::Soort;
  Oordeel o;
  switch (LeesNotitie(plek.pad, o.notitie, o.fout)) {
    case NotitieGelezen::Geen: return o;
    case NotitieGelezen::Leesfout:
      o.soort = Soort::Leesfout;
      o.wat = plek.pad;
      return o;
    case NotitieGelezen::Onleesbaar:
      o.soort = Soort::Onbruikbaar;
      o.reden = "ze is onleesbaar";
      return o;
    case NotitieGelezen::Ja: break;
  }
  if (!o.notitie.eigenaar.empty()) {
    // Only while the set's note of the same import is there did that import
    // not go in.
    const std::string eigenaar = ProgrammaPad(o.notitie.eigenaar);
    ImportNotitie van;
    switch (LeesNotitie(eigenaar, van, o.fout)) {
      case NotitieGelezen::Geen: o.soort = Soort::Verouderd; return o;
      case NotitieGelezen::Leesfout:
        o.soort = Soort::Leesfout;
        o.wat = eigenaar;
        return o;
      case NotitieGelezen::Onleesbaar:
        o.soort = Soort::Onbruikbaar;
        o.reden = "de importnotitie " + eigenaar + ", waar ze bij hoort, is onleesbaar";
        return o;
      case NotitieGelezen::Ja:
        if (van.sleutel != o.notitie.sleutel) {
          o.soort = Soort::Verouderd;
          return o;
        }
    }
  }
  // Each file it names is found beside it, under the name it had, among
  // the files open now, and is at least as long as the note says.
  const std::string hier = MapVan(files::PathOf(plek.nummers.front()));
  for (const NotitieBestand& b : o.notitie.bestanden) {
    const std::string pad = hier + "/" + Bestandsnaam(b.pad);
    const auto nummer =
        std::find_if(plek.nummers.begin(), plek.nummers.end(), [&pad](int n) { return files::PathOf(n) == pad; });
    o.soort = Soort::Onbruikbaar;
    if (nummer == plek.nummers.end()) {
      o.reden = "ze noemt " + ProgrammaPad(pad) + ", dat niet met de bestandenset is geopend";
      return o;
    }
    for (const auto& [positie, bytes] : b.stukken) {
      // Put so that no sum can run past the largest number.
      const auto lengte = static_cast<size_t>(b.lengte);
      if (positie > lengte || bytes.size() > lengte - positie) {
        o.reden = "ze past niet bij " + ProgrammaPad(pad);
        return o;
      }
    }
    if (files::Lof(*nummer) < b.lengte) {
      o.reden = ProgrammaPad(pad) + " is korter dan ze zegt";
      return o;
    }
    o.nummers.push_back(*nummer);
  }
  o.soort = Soort::Uithalen;
  return o;
}

// The files of the note as they were before its import, on the disk.
files::Error haalUit(const Oordeel& o, std::string& wat) {
  for (size_t i = 0; i < o.nummers.size(); ++i) {
    const NotitieBestand& b = o.notitie.bestanden[i];
    wat = ProgrammaPad(files::PathOf(o.nummers[i]));
    if (files::Error fout = files::PutBack(o.nummers[i], b.lengte, b.stukken); fout.failed()) return fout;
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
      for (int n : o.nummers) namen += (namen.empty() ? "" : ", ") + ProgrammaPad(files::PathOf(n));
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
