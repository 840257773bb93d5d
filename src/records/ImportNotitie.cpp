/*
 * Turns an import note into checksummed text and back, and writes, reads and removes it on disk.
 * The text is a fixed header line, then set, key and an optional owner line, then one "bestand"
 * line per file, each followed by its "stuk" lines. Names are escaped with "%" and two hex digits,
 * bytes are written in hex, and the key is 16 hex digits. The reader rejects any line that is out
 * of order, repeated or unknown. Writing goes through a ".TMP" scratch name replaced onto the
 * note's name, and reading is capped at kGrootsteNotitie.
 */
#include "records/ImportNotitie.h"

#include <charconv>

#include "platform/files/Checksum.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"

namespace records {

namespace {

// A note of an earlier form (files named by their paths, without their
// identity) is not whole to this reader.
constexpr std::string_view kKop = "MV77 importnotitie 2";
constexpr char kCijfers[] = "0123456789abcdef";

// The longest note an import writes. Its record files hold at most 32767
// records each; the note gives each file's name, length and identity, and
// the bytes the import writes over: the administration record, and then
// runs of whole records, so at most one piece per record besides it, each
// in hex before and after the import. The names are a folder's (at most
// 255 bytes) and a path (at most 4096), every byte of them perhaps as three.
constexpr size_t kRecords = 32767;
// A name counts three bytes per byte because codeer may turn each byte into "%" and two digits; 20
// digits hold the largest uint64_t.
constexpr size_t kNaam = 3 * 255, kPad = 3 * 4096, kGetal = 20;
// That is 5 + 20 + 3 = 28 bytes before the hex of a "stuk" line.
constexpr size_t kStuk = std::string_view("stuk ").size() + kGetal + 3;  // its place, two blanks, the line's end
// The "bestand" line, with three numbers each followed by a blank, then one "stuk" line for each
// record plus the administration record. VOOR and NA each take two hex digits per byte, hence 4 ×
// recordLengte; for 128 that is 28 + 512 = 540 bytes a line.
constexpr size_t bestandRuimte(size_t recordLengte) {
  return std::string_view("bestand ").size() + 3 * (kGetal + 1) + kNaam + 1 +
         (kRecords + 1) * (kStuk + 4 * recordLengte);
}
// The header, set, key and owner lines, one bestandRuimte for each of the four record lengths, and
// the closing line.
constexpr size_t kGrootsteNotitie =
    kKop.size() + 1 + std::string_view("set ").size() + kNaam + 1 + std::string_view("sleutel ").size() + 16 + 1 +
    std::string_view("eigenaar ").size() + kPad + 1 + bestandRuimte(128) + bestandRuimte(64) + bestandRuimte(96) +
    bestandRuimte(27) + std::string_view("einde ").size() + 16 + 1;

std::string hex(std::string_view bytes) {
  std::string uit;
  // High nibble first, lowercase: byte 0xA5 becomes "a5".
  for (unsigned char c : bytes) uit += {kCijfers[c >> 4], kCijfers[c & 15]};
  return uit;
}

std::string hex64(uint64_t getal) {
  std::string uit(16, '0');
  // Filled from the right and zero-padded: 255 becomes "00000000000000ff", so the key line always
  // has 16 digits.
  for (int i = 15; i >= 0; --i, getal >>= 4) uit[static_cast<size_t>(i)] = kCijfers[getal & 15];
  return uit;
}

std::optional<std::string> uitHex(std::string_view tekst) {
  // An empty text gives an empty string; stukRegel relies on this when NA is left out.
  if (tekst.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < tekst.size(); i += 2) {
    unsigned waarde = 0;
    auto [einde, fout] = std::from_chars(tekst.data() + i, tekst.data() + i + 2, waarde, 16);
    // The end check makes both characters count as digits: "a-" stops after one character and is
    // rejected.
    if (fout != std::errc{} || einde != tekst.data() + i + 2) return std::nullopt;
    bytes += static_cast<char>(waarde);
  }
  return bytes;
}

// A whole number of the whole text, nothing else.
template <class Getal>
std::optional<Getal> getal(std::string_view tekst, int grondtal = 10) {
  Getal waarde{};
  auto [einde, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde, grondtal);
  // Trailing text such as "12 " fails the end check. A signed Getal still accepts a minus sign, so
  // callers check the sign themselves.
  if (tekst.empty() || fout != std::errc{} || einde != tekst.data() + tekst.size()) return std::nullopt;
  return waarde;
}

// A name on one line of the note: blanks, control characters and "%" as
// "%" and two hex digits.
std::string codeer(std::string_view naam) {
  std::string uit;
  for (unsigned char c : naam) {
    // A blank never survives escaping, so splits cannot cut a name: "A B" becomes "A%20B". Bytes
    // of 128 and up stay as they are.
    if (c <= ' ' || c == '%' || c == 127) {
      uit += {'%', kCijfers[c >> 4], kCijfers[c & 15]};
    } else {
      uit += static_cast<char>(c);
    }
  }
  return uit;
}

std::optional<std::string> decodeer(std::string_view tekst) {
  std::string uit;
  for (size_t i = 0; i < tekst.size(); ++i) {
    if (tekst[i] != '%') {
      uit += tekst[i];
      continue;
    }
    // Two characters must follow the "%": a trailing "%4" makes the whole name invalid.
    std::optional<std::string> byte = i + 2 < tekst.size() ? uitHex(tekst.substr(i + 1, 2)) : std::nullopt;
    if (!byte) return std::nullopt;
    uit += *byte;
    i += 2;
  }
  return uit;
}

// The line's word and the rest after one blank.
std::pair<std::string_view, std::string_view> splits(std::string_view regel) {
  // Only the first blank splits the line; the rest keeps its blanks for the caller to split
  // further. With no blank, the whole line is the word and the rest is empty.
  const size_t blank = regel.find(' ');
  if (blank == std::string_view::npos) return {regel, {}};
  return {regel.substr(0, blank), regel.substr(blank + 1)};
}

}  // namespace

std::string NotitieNaast(const std::string& bestandPad) {
  const std::string naam = files::NameOf(bestandPad);
  // The part after the last dot is replaced. A name without a dot keeps its whole name, because
  // substr(0, npos) takes everything: "PROEF" becomes "PROEF.IMP".
  return files::JoinPath(files::FolderOf(bestandPad), naam.substr(0, naam.find_last_of('.')) + ".IMP");
}

std::string EigenaarNaam(const std::string& notitiePad, const std::string& eigenaarPad) {
  const std::string map = files::JoinPath(files::FolderOf(notitiePad), "");
  // A path under the note's folder is stored relative to that folder; any other path is stored as
  // it is.
  return eigenaarPad.starts_with(map) ? eigenaarPad.substr(map.size()) : eigenaarPad;
}

std::string EigenaarPad(const std::string& notitiePad, const std::string& eigenaar) {
  const std::string naam = files::ProgramName(eigenaar);
  // A name starting with "/" is taken as given; any other name is resolved from the note's folder.
  return naam.starts_with('/') ? naam : files::JoinPath(files::FolderOf(notitiePad), naam);
}

std::vector<NotitiePlek> NotitiePlekken() {
  std::vector<NotitiePlek> plekken;
  std::vector<std::string> mappen;
  // File numbers with no path are skipped. The notes are ordered by the first file number in each
  // folder, and each number joins its folder's note.
  for (int nummer = 1; nummer <= 4; ++nummer) {
    const std::string pad = files::PathOf(nummer);
    if (pad.empty()) continue;
    const std::string m = files::FolderOf(pad);
    size_t i = 0;
    while (i < mappen.size() && mappen[i] != m) ++i;
    if (i == mappen.size()) {
      mappen.push_back(m);
      plekken.push_back({files::ProgramName(NotitieNaast(pad)), {}});
    }
    plekken[i].nummers.push_back(nummer);
  }
  return plekken;
}

std::string NotitieTekst(const ImportNotitie& notitie) {
  // The header must come first, since LeesNotitieTekst rejects any other first line.
  std::string tekst = std::string(kKop) + "\nset " + codeer(notitie.set) + "\nsleutel " + hex64(notitie.sleutel) + "\n";
  // The owner line is written before any file, because the reader refuses an owner after a
  // "bestand" line.
  if (!notitie.eigenaar.empty()) tekst += "eigenaar " + codeer(notitie.eigenaar) + "\n";
  for (const NotitieBestand& b : notitie.bestanden) {
    // A "-" stands for no device; bestandRegel leaves apparaat empty for it.
    tekst += "bestand " + std::to_string(b.lengte) + " " + (b.apparaat ? std::to_string(*b.apparaat) : "-") + " " +
             std::to_string(b.inode) + " " + codeer(b.naam) + "\n";
    for (const NotitieStuk& stuk : b.stukken) {
      tekst += "stuk " + std::to_string(stuk.positie) + " " + hex(stuk.voor);
      // An empty NA is left out; on reading, the missing field comes back as an empty string.
      if (!stuk.na.empty()) tekst += " " + hex(stuk.na);
      tekst += "\n";
    }
  }
  return files::WithChecksum(tekst);
}

namespace {

// "bestand LENGTE APPARAAT INODE NAAM"
std::optional<NotitieBestand> bestandRegel(std::string_view rest) {
  const auto [lengte, na1] = splits(rest);
  const auto [apparaat, na2] = splits(na1);
  const auto [inode, naam] = splits(na2);
  NotitieBestand b;
  std::optional<long> l = getal<long>(lengte);
  std::optional<uint64_t> i = getal<uint64_t>(inode);
  std::optional<std::string> n = decodeer(naam);
  // A negative length and a name that decodes to nothing are both refused.
  if (!l || *l < 0 || !i || !n || n->empty()) return std::nullopt;
  if (apparaat != "-") {
    b.apparaat = getal<uint64_t>(apparaat);
    if (!b.apparaat) return std::nullopt;
  }
  b.naam = *n;
  b.lengte = *l;
  b.inode = *i;
  return b;
}

// "stuk POSITIE VOOR [NA]", the bytes in hex, NA as long as VOOR.
std::optional<NotitieStuk> stukRegel(std::string_view rest) {
  const auto [positie, bytes] = splits(rest);
  const auto [voor, na] = splits(bytes);
  std::optional<size_t> p = getal<size_t>(positie);
  std::optional<std::string> v = uitHex(voor);
  std::optional<std::string> n = uitHex(na);
  // NA may be absent; when present it must match VOOR byte for byte in length.
  if (!p || !v || !n || (!n->empty() && n->size() != v->size())) return std::nullopt;
  return NotitieStuk{*p, *v, *n};
}

}  // namespace

std::optional<ImportNotitie> LeesNotitieTekst(std::string_view bestand) {
  const std::optional<std::string_view> heel = files::ChecksummedText(bestand);
  // Whole lines only.
  if (!heel || (!heel->empty() && heel->back() != '\n')) return std::nullopt;
  const std::string_view tekst = *heel;
  ImportNotitie notitie;
  bool kop = false, set = false, sleutel = false;
  for (size_t begin = 0; begin < tekst.size();) {
    // Because the text ends in a newline, einde is never npos here.
    const size_t einde = tekst.find('\n', begin);
    const std::string_view regel = tekst.substr(begin, einde - begin);
    begin = einde + 1;
    const auto [woord, rest] = splits(regel);
    if (!kop) {
      // Any other header, including that of an older note form, makes the whole note unreadable.
      if (regel != kKop) return std::nullopt;
      kop = true;
    } else if (woord == "set" && !set) {
      std::optional<std::string> naam = decodeer(rest);
      if (!naam) return std::nullopt;
      notitie.set = *naam;
      set = true;
    } else if (woord == "sleutel" && !sleutel) {
      std::optional<uint64_t> s = getal<uint64_t>(rest, 16);
      if (!s) return std::nullopt;
      notitie.sleutel = *s;
      sleutel = true;
    } else if (woord == "eigenaar" && notitie.eigenaar.empty() && notitie.bestanden.empty()) {
      std::optional<std::string> pad = decodeer(rest);
      if (!pad || pad->empty()) return std::nullopt;
      notitie.eigenaar = *pad;
    } else if (woord == "bestand") {
      std::optional<NotitieBestand> b = bestandRegel(rest);
      if (!b) return std::nullopt;
      notitie.bestanden.push_back(std::move(*b));
    } else if (woord == "stuk" && !notitie.bestanden.empty()) {
      std::optional<NotitieStuk> stuk = stukRegel(rest);
      if (!stuk) return std::nullopt;
      notitie.bestanden.back().stukken.push_back(std::move(*stuk));
    } else {
      return std::nullopt;
    }
  }
  // Set, key and at least one file are required; the owner line is optional.
  if (!set || !sleutel || notitie.bestanden.empty()) return std::nullopt;
  return notitie;
}

files::Error SchrijfNotitie(const std::string& pad, const ImportNotitie& notitie, std::string* waar) {
  const std::string nieuw = pad + ".TMP";
  const int nummer = files::FreeFile();
  files::Error fout = files::OpenFixedScratch(nummer, nieuw);
  if (fout.ok()) {
    fout = files::Print(nummer, NotitieTekst(notitie));
    // The scratch file is closed after any successful open. A close error is reported only when
    // printing succeeded.
    const files::Error dicht = files::Close(nummer);
    if (fout.ok()) fout = dicht;
  }
  if (waar) *waar = nieuw;
  if (fout.ok()) {
    fout = files::Replace(nieuw, pad);
    // From here on `waar` names the note itself, whether or not Replace succeeded.
    if (waar) *waar = pad;
  }
  // Any failure removes the scratch file, so a later open finds no half-written note.
  if (fout.failed()) VerwijderKladNotitie(pad);
  return fout;
}

files::Error VerwijderNotitie(const std::string& pad) {
  const files::Error fout = files::Kill(pad);
  // The folder is synced only after a successful removal, and the sync's result is not passed on.
  if (fout.ok()) files::SyncFolder(files::FolderOf(files::SystemPath(pad)));
  return fout;
}

void VerwijderKladNotitie(const std::string& pad) {
  const std::string klad = pad + ".TMP";
  // Only what is there: nothing to remove is no operation on the disk.
  if (files::Exists(klad) || files::IsSymbolicLink(klad)) files::Kill(klad);
}

GelezenNotitie LeesNotitie(const std::string& pad) {
  GelezenNotitie gelezen;
  std::string tekst;
  // No more than kGrootsteNotitie is read; `welk` receives the file's identity.
  gelezen.fout = files::ReadOwnFile(pad, tekst, gelezen.gevonden, gelezen.welk, kGrootsteNotitie);
  if (gelezen.fout.failed()) {
    gelezen.soort = NotitieGelezen::Leesfout;
  } else if (gelezen.gevonden == files::Found::PlainFile) {
    // A text over the limit is reported as unreadable without being parsed.
    std::optional<ImportNotitie> notitie = tekst.size() <= kGrootsteNotitie ? LeesNotitieTekst(tekst) : std::nullopt;
    gelezen.soort = notitie ? NotitieGelezen::Ja : NotitieGelezen::Onleesbaar;
    if (notitie) gelezen.notitie = std::move(*notitie);
  } else if (gelezen.gevonden != files::Found::Nothing) {
    gelezen.soort = NotitieGelezen::GeenBestand;
  }
  return gelezen;
}

}  // namespace records
