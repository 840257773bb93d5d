#include "records/ImportNotitie.h"

#include <charconv>

#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"

namespace records {

namespace {

constexpr std::string_view kKop = "MV77 importnotitie";
constexpr char kCijfers[] = "0123456789abcdef";

// FNV-1a: a note torn by a crash, or changed by anything else, fails it.
uint64_t controlegetal(std::string_view tekst) {
  uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : tekst) h = (h ^ c) * 1099511628211ULL;
  return h;
}

std::string hex(std::string_view bytes) {
  std::string uit;
  for (unsigned char c : bytes) uit += {kCijfers[c >> 4], kCijfers[c & 15]};
  return uit;
}

std::string hex64(uint64_t getal) {
  std::string uit(16, '0');
  for (int i = 15; i >= 0; --i, getal >>= 4) uit[static_cast<size_t>(i)] = kCijfers[getal & 15];
  return uit;
}

std::optional<std::string> uitHex(std::string_view tekst) {
  if (tekst.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < tekst.size(); i += 2) {
    unsigned waarde = 0;
    auto [einde, fout] = std::from_chars(tekst.data() + i, tekst.data() + i + 2, waarde, 16);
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
  if (tekst.empty() || fout != std::errc{} || einde != tekst.data() + tekst.size()) return std::nullopt;
  return waarde;
}

// A name on one line of the note: blanks, control characters and "%" as
// "%" and two hex digits.
std::string codeer(std::string_view naam) {
  std::string uit;
  for (unsigned char c : naam) {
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
    std::optional<std::string> byte = i + 2 < tekst.size() ? uitHex(tekst.substr(i + 1, 2)) : std::nullopt;
    if (!byte) return std::nullopt;
    uit += *byte;
    i += 2;
  }
  return uit;
}

// The line's word and the rest after one blank.
std::pair<std::string_view, std::string_view> splits(std::string_view regel) {
  const size_t blank = regel.find(' ');
  if (blank == std::string_view::npos) return {regel, {}};
  return {regel.substr(0, blank), regel.substr(blank + 1)};
}

}  // namespace

std::string ProgrammaPad(const std::string& systeemPad) { return files::ProgramName(systeemPad); }

std::string MapVan(const std::string& pad) { return pad.substr(0, pad.find_last_of('/')); }

std::string Bestandsnaam(const std::string& pad) {
  const size_t slash = pad.find_last_of('/');
  return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

std::string NotitieNaast(const std::string& bestandPad) {
  const std::string naam = Bestandsnaam(bestandPad);
  return MapVan(bestandPad) + "/" + naam.substr(0, naam.find_last_of('.')) + ".IMP";
}

std::vector<NotitiePlek> NotitiePlekken() {
  std::vector<NotitiePlek> plekken;
  std::vector<std::string> mappen;
  for (int nummer = 1; nummer <= 4; ++nummer) {
    const std::string pad = files::PathOf(nummer);
    if (pad.empty()) continue;
    const std::string m = MapVan(pad);
    size_t i = 0;
    while (i < mappen.size() && mappen[i] != m) ++i;
    if (i == mappen.size()) {
      mappen.push_back(m);
      plekken.push_back({ProgrammaPad(NotitieNaast(pad)), {}});
    }
    plekken[i].nummers.push_back(nummer);
  }
  return plekken;
}

std::string NotitieTekst(const ImportNotitie& notitie) {
  std::string tekst = std::string(kKop) + "\nset " + codeer(notitie.set) + "\nsleutel " + hex64(notitie.sleutel) + "\n";
  if (!notitie.eigenaar.empty()) tekst += "eigenaar " + codeer(notitie.eigenaar) + "\n";
  for (const NotitieBestand& b : notitie.bestanden) {
    tekst += "bestand " + std::to_string(b.lengte) + " " + codeer(b.pad) + "\n";
    for (const auto& [positie, bytes] : b.stukken) tekst += "stuk " + std::to_string(positie) + " " + hex(bytes) + "\n";
  }
  return tekst + "einde " + hex64(controlegetal(tekst)) + "\n";
}

std::optional<ImportNotitie> LeesNotitieTekst(std::string_view tekst) {
  const size_t slot = tekst.rfind("einde ");
  if (slot == std::string_view::npos || (slot > 0 && tekst[slot - 1] != '\n')) return std::nullopt;
  const std::optional<uint64_t> controle = getal<uint64_t>(tekst.substr(slot + 6, 16), 16);
  if (!controle || tekst.substr(slot + 6) != hex64(*controle) + "\n" ||
      *controle != controlegetal(tekst.substr(0, slot))) {
    return std::nullopt;
  }
  ImportNotitie notitie;
  bool kop = false, set = false, sleutel = false;
  for (size_t begin = 0; begin < slot;) {
    const size_t einde = tekst.find('\n', begin);
    const std::string_view regel = tekst.substr(begin, einde - begin);
    begin = einde + 1;
    const auto [woord, rest] = splits(regel);
    if (!kop) {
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
      const auto [lengte, naam] = splits(rest);
      std::optional<long> l = getal<long>(lengte);
      std::optional<std::string> pad = decodeer(naam);
      if (!l || *l < 0 || !pad || pad->empty()) return std::nullopt;
      notitie.bestanden.push_back({*pad, *l, {}});
    } else if (woord == "stuk" && !notitie.bestanden.empty()) {
      const auto [positie, bytes] = splits(rest);
      std::optional<size_t> p = getal<size_t>(positie);
      std::optional<std::string> b = uitHex(bytes);
      if (!p || !b) return std::nullopt;
      notitie.bestanden.back().stukken.emplace_back(*p, *b);
    } else {
      return std::nullopt;
    }
  }
  if (!set || !sleutel || notitie.bestanden.empty()) return std::nullopt;
  return notitie;
}

files::Error SchrijfNotitie(const std::string& pad, const ImportNotitie& notitie) {
  const std::string nieuw = pad + ".TMP";
  const int nummer = files::FreeFile();
  files::Error fout = files::OpenScratch(nummer, nieuw);
  if (fout.ok()) {
    fout = files::Print(nummer, NotitieTekst(notitie));
    const files::Error dicht = files::Close(nummer);
    if (fout.ok()) fout = dicht;
  }
  if (fout.ok()) fout = files::Replace(nieuw, pad);
  if (fout.failed()) files::Kill(nieuw);
  return fout;
}

files::Error VerwijderNotitie(const std::string& pad) {
  const files::Error fout = files::Kill(pad);
  if (fout.ok()) files::SyncFolder(MapVan(files::SystemPath(pad)));
  return fout;
}

NotitieGelezen LeesNotitie(const std::string& pad, ImportNotitie& notitie, files::Error& fout) {
  if (!files::Exists(pad)) return NotitieGelezen::Geen;
  const int nummer = files::FreeFile();
  fout = files::OpenInput(nummer, pad);
  std::string tekst;
  if (fout.ok() && files::Lof(nummer) > 0)
    fout = files::InputBytes(nummer, static_cast<size_t>(files::Lof(nummer)), tekst);
  files::Close(nummer);
  if (fout.failed()) return files::NotThere(fout, pad) ? NotitieGelezen::Geen : NotitieGelezen::Leesfout;
  std::optional<ImportNotitie> gelezen = LeesNotitieTekst(tekst);
  if (!gelezen) return NotitieGelezen::Onleesbaar;
  notitie = std::move(*gelezen);
  return NotitieGelezen::Ja;
}

}  // namespace records
