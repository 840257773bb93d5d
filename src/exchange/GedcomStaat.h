#pragma once
// The state of one GEDCOM import that its three passes share.
#include <cstdint>
#include <set>
#include <string>

#include "exchange/GedcomDatum.h"
#include "exchange/GedcomPlaats.h"
#include "exchange/GedcomRegel.h"
#include "exchange/GedcomTekenset.h"
#include "exchange/GedcomVoortgang.h"
#include "exchange/GedcomXref.h"
#include "platform/files/Error.h"

namespace gedcom {

// A record operation failed; the record class has shown why. The import
// stops at once.
struct ImportGestopt {};

// A file error or a file the import cannot take: the import ends through its
// error message.
struct ImportFout {
  files::Error fout;
};

struct GedcomStaat {
  explicit GedcomStaat(GedcomVoortgang& v) : voortgang(v) {}

  GedcomVoortgang& voortgang;
  LogRegel log;
  Tekenset tekenset = Tekenset::Geen;
  // A byte-order mark fixed the set; the header's CHAR line does not change
  // it then.
  bool tekensetVast = false;
  // The file is this program's own export (its HEAD SOUR).
  bool eigenBestand = false;
  // The level-0 record being read, in front of log lines ("P-I12").
  std::string recordCode;
  GedcomTagPad pad;
  // A format error that ends the current pass and skips the later ones.
  std::string fout;

  // The last record numbers in use; new records take the number after them.
  int16_t laatstePersNr = 0;
  int16_t laatsteRelNr = 0;
  int16_t persoon = 0;  // of the INDI record being read
  int16_t relatie = 0;  // of the FAM record being read
  GedcomXrefs personen;
  GedcomXrefs relaties;
  GedcomPlaatsen plaatsen;
  // The records (by their code) whose place was left out because the place
  // file could not be read or written for it.
  std::set<std::string> zonderPlaats;

  // Each of these log lines is written once per import.
  bool eigenTagsGemeld = false;
  bool evenGemeld = false;
};

}  // namespace gedcom
