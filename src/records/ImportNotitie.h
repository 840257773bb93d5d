#pragma once
// The note that an import is running: written beside the record files, on
// the disk, before the import writes its first record, and removed once the
// import is in the files and on the disk. It holds what each file was
// before: its length and the bytes the import writes over (the
// administration record, and whatever else of what the file held). A note
// that is still there when a set is opened tells of an import that did not
// finish, and how to take it out (OnvoltooideImport.h).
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
#include "platform/files/HeldWrites.h"

namespace records {

struct NotitieBestand {
  std::string pad;                    // the path the file was open on (the system's form)
  long lengte = 0;                    // its length before the import
  std::vector<files::Piece> stukken;  // its bytes before the import where the import writes over them
};

struct ImportNotitie {
  std::string set;       // the set the import ran in
  uint64_t sleutel = 0;  // the import's, in each of its notes
  std::string eigenaar;  // a note of another folder's files: the set's note (the system's form)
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
files::Error SchrijfNotitie(const std::string& pad, const ImportNotitie& notitie);
// The note removed, the folder's names on the disk.
files::Error VerwijderNotitie(const std::string& pad);

enum class NotitieGelezen { Geen, Ja, Onleesbaar, Leesfout };
NotitieGelezen LeesNotitie(const std::string& pad, ImportNotitie& notitie, files::Error& fout);

// The note that covers a record file when it is the first of its folder
// (PROEF.PRS: PROEF.IMP), in the form the file's path has.
std::string NotitieNaast(const std::string& bestandPad);

// A path of the system's form in the program's; the folder and the name in
// a path.
std::string ProgrammaPad(const std::string& systeemPad);
std::string MapVan(const std::string& pad);
std::string Bestandsnaam(const std::string& pad);

}  // namespace records
