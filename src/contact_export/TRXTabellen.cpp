/*
 * Each of the three dBase tables is described by a Vorm row, picked by the enum value, and read in
 * one pass into the matching list of TRX(). The list is reset to its single unused element first,
 * so any failure leaves an empty table and an answer of 0. The accessors cut trimmed pieces from
 * an entry at fixed positions.
 */
#include "contact_export/TRXTabellen.h"

#include "base/CodePage.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"

namespace {

struct Vorm {
  const char* bestand;
  size_t kopLengte;
  size_t recordLengte;
  const char* openFout;  // followed by the path and " niet openen"
  const char* leegFout;
  const char* soortNaam;  // in the message about a damaged table
};

// The rows must follow the order of TRXTabel, as the enum value is their index.
const Vorm& vorm(TRXTabel tabel) {
  static const Vorm vormen[] = {
      {"TRXPLT!!.DBF", 130, 32, "Kan TRX-plaatsenbestand ", "Fout: geen plaatsen in TRX plaatsenbestand gevonden",
       "TRX-plaatsenbestand "},
      {"TRXPRV!!.DBF", 98, 24, "Kan TRX-provinciebestand ", "Fout: geen provincies in TRX provinciebestand gevonden",
       "TRX-provinciebestand "},
      {"TRXLND!!.DBF", 98, 24, "Kan TRX-landenbestand ", "Fout: geen landen in TRX landenbestand gevonden",
       "TRX-landenbestand "},
  };
  return vormen[static_cast<int>(tabel)];
}

std::vector<std::string>& lijst(TRXTabel tabel) {
  switch (tabel) {
    case TRXTabel::Plaatsen: return TRX().Plaatsen;
    case TRXTabel::Provincies: return TRX().Provincies;
    case TRXTabel::Landen: return TRX().Landen;
  }
  return TRX().Plaatsen;
}

// Little-endian, as in the dBase header: bytes 05 01 00 00 from position 4 give 1 * 256 + 5 = 261.
uint32_t getal(const std::string& bytes, size_t positie, size_t breedte) {
  uint32_t waarde = 0;
  for (size_t i = breedte; i-- > 0;) waarde = waarde * 256 + static_cast<unsigned char>(bytes[positie + i]);
  return waarde;
}

// The indexes of the tables are 16-bit numbers.
constexpr uint32_t kMaxEntries = 32767;

// Empty when the entry ends before the piece starts. substr shortens a piece that runs past the
// end.
std::string stuk(const std::string& entry, size_t van, size_t lengte) {
  return van < entry.size() ? rt::Trim(entry.substr(van, lengte)) : std::string();
}

}  // namespace

void TRXTabellen::Leeg() {
  // Element 0 is kept as the unused slot that makes entries 1-based.
  Plaatsen.assign(1, std::string());
  Provincies.assign(1, std::string());
  Landen.assign(1, std::string());
}

TRXTabellen& TRX() {
  // A function-local static: one set of tables for the whole program, built on first use.
  static TRXTabellen tabellen;
  return tabellen;
}

int32_t LeesTRXTabel(TRXTabel tabel, const std::function<void(int32_t)>& gelezen) {
  const Vorm& v = vorm(tabel);
  std::vector<std::string>& entries = lijst(tabel);
  entries.assign(1, std::string());
  std::string pad = IniClass().IniWaarde("TRX", "Data") + "/" + v.bestand;

  // No more is read than the header and the records an index can reach.
  int nr = files::FreeFile();
  if (files::OpenInput(nr, pad, v.kopLengte + kMaxEntries * v.recordLengte).failed()) {
    forms::MsgBox(std::string(v.openFout) + pad + " niet openen", forms::vbCritical);
    return 0;
  }
  std::string bytes;
  files::Error fout = files::InputBytes(nr, static_cast<size_t>(files::Lof(nr)), bytes);
  files::Close(nr);
  if (fout.failed()) {
    forms::MsgBox(fout.description, forms::vbCritical);
    return 0;
  }

  // The header is trusted only when it describes the table this reader
  // expects and the records it counts are all there.
  uint32_t aantal = bytes.size() >= 8 ? getal(bytes, 4, 4) : 0;
  // A count of 0 in a header long enough to hold it gets its own message. A file shorter than 8
  // bytes falls through to the shape check.
  if (bytes.size() >= 8 && aantal < 1) {
    forms::MsgBox(v.leegFout, forms::vbCritical);
    return 0;
  }
  // The header length at offset 8 and the record length at offset 10 must match this table's form,
  // and the file must hold every record it counts.
  bool vormGoed = bytes.size() >= v.kopLengte && getal(bytes, 8, 2) == v.kopLengte &&
                  getal(bytes, 10, 2) == v.recordLengte && aantal <= kMaxEntries &&
                  bytes.size() >= v.kopLengte + static_cast<size_t>(aantal) * v.recordLengte;
  if (!vormGoed) {
    forms::MsgBox(std::string(v.soortNaam) + pad + " is beschadigd of is geen tabel van de Contactdienst",
                  forms::vbCritical);
    return 0;
  }

  entries.reserve(aantal + 1);
  for (uint32_t i = 0; i < aantal; ++i) {
    // For places, record 0 starts at 130 + 1 = 131 and gives 31 data bytes (25 + 3 + 3). Province
    // and country records give 23 bytes.
    size_t begin = v.kopLengte + i * v.recordLengte + 1;  // after the deletion flag
    entries.push_back(DosNaarWindows(std::string_view(bytes).substr(begin, v.recordLengte - 1)));
    // The callback's numbers match the entries' 1-based positions in the list.
    if (gelezen) gelezen(static_cast<int32_t>(i + 1));
  }
  return static_cast<int32_t>(aantal);
}

std::string TRXPlaatsNaam(const std::string& entry) { return stuk(entry, 0, 25); }
std::string TRXPlaatsProv(const std::string& entry) { return stuk(entry, 25, 3); }
std::string TRXPlaatsLand(const std::string& entry) { return stuk(entry, 28, 3); }
std::string TRXCode(const std::string& entry) { return stuk(entry, 0, 3); }
std::string TRXNaam(const std::string& entry) { return stuk(entry, 3, std::string::npos); }
