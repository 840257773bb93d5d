#pragma once
// The note that an import is running: written beside the record files, on
// the disk, before the import writes its first record, and removed once the
// import is in the files and on the disk. It holds what each file was
// before: which file it is, its length and the bytes the import writes over
// (the administration record, and whatever else of what the file held). A
// note that is still there when a set is opened tells of an import that did
// not finish, and how to take it out (OnvoltooideImport.h), as long as the
// files are still those it was written for.
//
// One note lies beside the set's own files, named after the person file
// (PROEF.PRS: PROEF.IMP). A file of the set in another folder (the central
// PLAATS.PLT, which several sets share) gets a note of its own beside it,
// which names the set's note: it is taken out by whichever set opens that
// file first, and only while the set's note of the same import is still
// there, so that an opening never cuts away what another set added after
// the import went in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Error.h"
#include "platform/files/FileSystem.h"

namespace records {

// Bytes of a file the import writes over: what the file held there before
// the import, and, once the import writes its held bytes at its end, what
// it writes there (empty while that is still to come, or the same).
struct NotitieStuk {
  size_t positie = 0;
  std::string voor;
  std::string na;
  bool operator==(const NotitieStuk&) const = default;
};

struct NotitieBestand {
  std::string naam;  // its name beside the note (the system's form)
  long lengte = 0;   // its length before the import
  // Which file it is: the device (none: the one the note lies on) and inode.
  std::optional<uint64_t> apparaat;
  uint64_t inode = 0;
  std::vector<NotitieStuk> stukken;
};

struct ImportNotitie {
  std::string set;       // the set the import ran in
  uint64_t sleutel = 0;  // the import's, in each of its notes
  // A note of another folder's files: the set's note, from this note's
  // folder (the system's form).
  std::string eigenaar;
  std::vector<NotitieBestand> bestanden;
};

// The record files (numbers 1 to 4) that are open, by the note that covers
// them: the note beside the person file first. Paths in the program's form.
struct NotitiePlek {
  std::string pad;
  std::vector<int> nummers;
};
std::vector<NotitiePlek> NotitiePlekken();

// The note as text and back; nothing when the text is not a whole note.
std::string NotitieTekst(const ImportNotitie& notitie);
std::optional<ImportNotitie> LeesNotitieTekst(std::string_view tekst);

// The note under its name in one step, its bytes and the folder's names on
// the disk, so that at every moment the name holds a whole note or none.
// After a failure `waar` (when given) is the name it failed on: the note's
// scratch name while it is made and written, else the note's own.
files::Error SchrijfNotitie(const std::string& pad, const ImportNotitie& notitie, std::string* waar = nullptr);
// The note removed, the folder's names on the disk.
files::Error VerwijderNotitie(const std::string& pad);
// What a note being written left under its scratch name (a crash, a kill)
// removed by its name: never written through, a link not followed.
void VerwijderKladNotitie(const std::string& pad);

enum class NotitieGelezen {
  Geen,         // nothing under its name
  Ja,           // a whole note
  Onleesbaar,   // not a whole note
  GeenBestand,  // not a plain file (a link, a pipe, a device, a folder): not opened
  Leesfout,     // it could not be looked at or read (`fout`)
};
struct GelezenNotitie {
  NotitieGelezen soort = NotitieGelezen::Geen;
  files::Found gevonden = files::Found::Nothing;  // what stands under its name
  ImportNotitie notitie;
  files::FileIdentity welk;  // which file the note is; its device the one it lies on
  files::Error fout;
};
// A note longer than an import of the four record files can write is not
// whole, and no more of it than that is read.
GelezenNotitie LeesNotitie(const std::string& pad);

// The note that covers a record file when it is the first of its folder
// (PROEF.PRS: PROEF.IMP), in the form the file's path has.
std::string NotitieNaast(const std::string& bestandPad);

// How a note names its owner, the set's note: from the note's folder, so
// that it is found where the folders are now (paths of the system's form).
std::string EigenaarNaam(const std::string& notitiePad, const std::string& eigenaarPad);
// The owner's path from the note's (both in the program's form).
std::string EigenaarPad(const std::string& notitiePad, const std::string& eigenaar);

}  // namespace records
