#include "records/AllesOfNiets.h"

#include <algorithm>
#include <random>

#include "base/Hoofdmodule.h"
#include "base/RecordSoorten.h"
#include "platform/files/FileSystem.h"
#include "platform/files/HeldWrites.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Number.h"
#include "records/RecordBestand.h"

namespace records {

namespace {

int bezig = 0;

// The record that holds byte `positie` (from 0).
long recordVan(long positie, long lengte) { return positie / lengte + 1; }

// Whether the bytes from `positie` lie within one of the pieces.
bool binnen(size_t positie, size_t aantal, const std::vector<NotitieStuk>& stukken) {
  for (const NotitieStuk& stuk : stukken) {
    if (positie >= stuk.positie && positie + aantal <= stuk.positie + stuk.voor.size()) return true;
  }
  return false;
}

}  // namespace

AllesOfNiets::AllesOfNiets() {
  ++bezig;
  for (const RecordSoort& b : kRecordSoorten) files::HoldWrites(b.nummer);
}

AllesOfNiets::~AllesOfNiets() {
  if (bezig_) Terugzetten();
}

bool AllesOfNiets::Bezig() { return bezig > 0; }

bool AllesOfNiets::SchrijfFout() const {
  for (const RecordSoort& b : kRecordSoorten) {
    if (files::WriteFailedWhileHeld(b.nummer)) return true;
  }
  return false;
}

void AllesOfNiets::klaar() {
  if (!bezig_) return;
  bezig_ = false;
  --bezig;
  // The buffers and the remark count may name records that are gone, or
  // counters that were not written.
  Hoofdmodule& hm = HM();
  hm.BufPersNr = hm.BufRelNr = hm.BufOpmNr = hm.BufPltsNr = -1;
  hm.OpmTelling = {};
}

std::string AllesOfNiets::Begin() {
  const std::vector<NotitiePlek> plekken = NotitiePlekken();
  if (plekken.empty()) return {};
  // The lengths the note gives are those on the disk: after a power cut no
  // file is shorter than its note says.
  for (const NotitiePlek& plek : plekken) {
    for (int nummer : plek.nummers) {
      if (const files::Error fout = files::Sync(nummer); fout.failed()) {
        return MetOorzaak("Het importeren kon niet beginnen: het " + std::string(RecordSoortVan(nummer).naam) +
                              " kon niet op de schijf worden gezet",
                          fout);
      }
    }
  }
  const std::string naam = files::NameOf(files::PathOf(plekken.front().nummers.front()));
  const uint64_t sleutel = (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  const std::string eigenaar = files::SystemPath(plekken.front().pad);
  std::vector<Notitie> notities;
  for (const NotitiePlek& plek : plekken) {
    const std::string pad = files::SystemPath(plek.pad);
    ImportNotitie notitie{
        naam.substr(0, naam.find_last_of('.')), sleutel, notities.empty() ? "" : EigenaarNaam(pad, eigenaar), {}};
    // A file on the device of the note's folder is known by its inode
    // alone: a device's number may change when the system starts again.
    const std::optional<files::FileIdentity> map = files::IdentityOfPath(files::FolderOf(plek.pad));
    for (int nummer : plek.nummers) {
      // The administration record, as far as the file holds it.
      const long lengte = files::HeldLength(nummer);
      std::string admin(RecordSoortVan(nummer).lengte, '\0');
      const std::optional<files::FileIdentity> welk = files::IdentityOf(nummer);
      const files::Error fout =
          welk ? files::Get(nummer, 1, admin.data()) : files::MakeError(files::kBadFileNameOrNumber);
      if (fout.failed()) {
        return MetOorzaak("Het importeren kon niet beginnen: het " + std::string(RecordSoortVan(nummer).naam) +
                              " kon niet worden gelezen",
                          fout);
      }
      admin.resize(std::min(static_cast<size_t>(lengte), admin.size()));
      NotitieBestand b{files::NameOf(files::PathOf(nummer)), lengte, welk->device, welk->inode, {{0, admin, {}}}};
      if (map && map->device == welk->device) b.apparaat.reset();
      notitie.bestanden.push_back(std::move(b));
    }
    notities.push_back({plek, notitie});
  }
  // The set's own note last: until it is there, a note of another folder
  // names none and is not acted on.
  for (size_t i = notities.size(); i-- > 0;) {
    std::string waar;
    if (const files::Error fout = SchrijfNotitie(notities[i].plek.pad, notities[i].notitie, &waar); fout.failed()) {
      return MetOorzaak("Het importeren kon niet beginnen: de importnotitie kon niet worden geschreven: " + waar, fout);
    }
    notities_.insert(notities_.begin(), notities[i]);
  }
  return {};
}

bool AllesOfNiets::vulNotities() {
  bool anders = false;
  for (Notitie& n : notities_) {
    for (size_t i = 0; i < n.plek.nummers.size(); ++i) {
      const int nummer = n.plek.nummers[i];
      std::vector<NotitieStuk>& stukken = n.notitie.bestanden[i].stukken;
      for (auto& [positie, voor] : files::HeldBefore(nummer)) {
        if (binnen(positie, voor.size(), stukken)) continue;
        stukken.push_back({positie, std::move(voor), {}});
      }
      // What the end writes there, so that an opening after a crash while
      // it writes still knows the files for those of the note.
      for (NotitieStuk& stuk : stukken) {
        std::string na = files::BytesAt(nummer, stuk.positie, stuk.voor.size());
        if (na == stuk.voor) na.clear();
        anders = anders || na != stuk.na;
        stuk.na = std::move(na);
      }
    }
  }
  return anders;
}

std::vector<std::string> AllesOfNiets::Terugzetten() {
  std::vector<std::string> over;
  for (const RecordSoort& b : kRecordSoorten) {
    if (!files::IsOpen(b.nummer)) continue;
    const long lengte = files::HeldLength(b.nummer);
    const files::Error fout = files::DropHeld(b.nummer);
    if (fout.ok()) continue;
    if (files::Lof(b.nummer) <= lengte) {
      over.push_back(MetOorzaak("Het " + std::string(b.naam) + " kon niet worden teruggezet", fout));
      continue;
    }
    const auto recordLengte = static_cast<long>(b.lengte);
    const long eerste = recordVan(lengte + recordLengte - 1, recordLengte);
    const long laatste = recordVan(files::Lof(b.nummer) - 1, recordLengte);
    const std::string records = eerste == laatste
                                    ? "het nieuwe record " + rt::CStr(eerste)
                                    : "de nieuwe records " + rt::CStr(eerste) + " tot en met " + rt::CStr(laatste);
    over.push_back("In het " + std::string(b.naam) + " staan nog " + records +
                   ": het bestand kon niet worden ingekort (" + fout.description + ")");
  }
  if (over.empty() && !notities_.empty()) {
    // The notes of other folders first: once the set's own is gone, one of
    // them that is left names none and is never acted on.
    for (size_t i = notities_.size(); i-- > 1;) VerwijderNotitie(notities_[i].plek.pad);
    if (const files::Error fout = VerwijderNotitie(notities_.front().plek.pad); fout.failed()) {
      over.push_back(
          MetOorzaak("De importnotitie " + notities_.front().plek.pad + " kon niet worden verwijderd", fout));
    }
  }
  if (!over.empty() && !notities_.empty()) {
    for (const RecordSoort& b : kRecordSoorten) files::Close(b.nummer);
    over.push_back("De bestandenset " + notities_.front().notitie.set +
                   " is gesloten: bij het volgende openen wordt de import er alsnog uitgehaald");
  }
  notities_.clear();
  klaar();
  return over;
}

std::vector<std::string> AllesOfNiets::Vastleggen() {
  for (const RecordSoort& b : kRecordSoorten) {
    if (!files::IsOpen(b.nummer)) continue;
    if (const files::Error fout = files::Sync(b.nummer); fout.failed()) {
      return {MetOorzaak("De nieuwe records van het " + std::string(b.naam) + " konden niet op de schijf worden gezet",
                         fout)};
    }
  }
  if (vulNotities()) {
    for (const Notitie& n : notities_) {
      std::string waar;
      if (const files::Error fout = SchrijfNotitie(n.plek.pad, n.notitie, &waar); fout.failed()) {
        return {MetOorzaak("De importnotitie kon niet worden bijgewerkt: " + waar, fout)};
      }
    }
  }
  for (const RecordSoort& b : kRecordSoorten) {
    if (const files::Error fout = files::WriteHeld(b.nummer); fout.failed()) {
      return {
          MetOorzaak("Het administratierecord van het " + std::string(b.naam) + " kon niet worden bijgewerkt", fout)};
    }
  }
  for (const RecordSoort& b : kRecordSoorten) {
    if (!files::IsOpen(b.nummer)) continue;
    if (const files::Error fout = files::Sync(b.nummer); fout.failed()) {
      return {MetOorzaak(
          "Het administratierecord van het " + std::string(b.naam) + " kon niet op de schijf worden gezet", fout)};
    }
  }
  // From here on the change is in: the set's note goes first.
  if (!notities_.empty()) {
    if (const files::Error fout = VerwijderNotitie(notities_.front().plek.pad); fout.failed()) {
      return {MetOorzaak("De importnotitie " + notities_.front().plek.pad + " kon niet worden verwijderd", fout)};
    }
    // One that is left names no note any more and is removed by the next
    // opening of its file.
    for (size_t i = 1; i < notities_.size(); ++i) VerwijderNotitie(notities_[i].plek.pad);
  }
  for (const RecordSoort& b : kRecordSoorten) files::ReleaseHeld(b.nummer);
  notities_.clear();
  klaar();
  return {};
}

}  // namespace records
