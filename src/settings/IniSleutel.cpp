// Finding a catalogue line and moving values between its variable and text.
#include <type_traits>

#include "platform/files/FileSystem.h"
#include "platform/runtime/Number.h"
#include "settings/IniSleutel.h"

namespace ini {

namespace {

// Merges lambdas into one visitor, so that std::visit calls the one whose parameter matches the
// variant's alternative.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The entry number after a list key's prefix, when it names an entry.
std::optional<int16_t> lijstIndex(const Lijst& lijst, std::string_view prefix, std::string_view naam) {
  // The key must begin with the prefix exactly. The rest is read as a number: for a prefix "X",
  // "X3" gives entry 3. A remainder that fits no int16_t, or lies outside 1 to aantal, names no
  // entry.
  if (naam.substr(0, prefix.size()) != prefix) return std::nullopt;
  auto index = rt::ToInt16(rt::Val(naam.substr(prefix.size())));
  if (!index || *index < 1 || *index > lijst.aantal) return std::nullopt;
  return index;
}

template <class Getal>
bool zetGetal(Getal& variabele, std::string_view waarde) {
  std::optional<Getal> getal;
  if constexpr (std::is_same_v<Getal, int16_t>) {
    getal = rt::ToInt16(rt::Val(waarde));
  } else {
    getal = rt::ToInt32(rt::Val(waarde));
  }
  // Text that gives no number that fits leaves the variable as it was.
  if (!getal) return false;
  variabele = *getal;
  return true;
}

// A list's entries are reached through one accessor for reading and
// writing; reading one changes nothing.
const std::string& leesElement(const Lijst& lijst, const Instellingen& instellingen, int16_t index) {
  // The accessor takes a non-const Instellingen, hence the cast.
  return lijst.element(const_cast<Instellingen&>(instellingen), index);
}

}  // namespace

// The first catalogue line whose use bits and section match wins, so catalogue order decides
// between lines that share a key.
std::optional<Plaats> Zoek(std::string_view sectie, std::string_view naam, Gebruik gebruik) {
  for (const Sleutel& sleutel : Catalogus()) {
    if (!(sleutel.gebruik & gebruik) || sleutel.sectie != sectie) continue;
    if (const auto* lijst = std::get_if<Lijst>(&sleutel.variabele)) {
      if (auto index = lijstIndex(*lijst, sleutel.naam, naam)) return Plaats{&sleutel, *index};
    } else if (sleutel.naam == naam) {
      return Plaats{&sleutel, 0};
    }
  }
  return std::nullopt;
}

std::string AlsTekst(const Plaats& plaats, const Instellingen& instellingen) {
  // A separator reads as "1" only when it holds ".", and as "0" for anything else.
  return std::visit(Overloaded{
                        [&](Tekst lid) { return instellingen.*lid; },
                        [&](Getal16 lid) { return rt::CStr(instellingen.*lid); },
                        [&](Getal32 lid) { return rt::CStr(instellingen.*lid); },
                        [&](Scheiding s) { return std::string(instellingen.*s.lid == "." ? "1" : "0"); },
                        [&](Lijst lijst) { return leesElement(lijst, instellingen, plaats.index); },
                    },
                    plaats.sleutel->variabele);
}

bool ZetTekst(const Plaats& plaats, std::string_view waarde, Instellingen& instellingen) {
  return std::visit(Overloaded{
                        [&](Tekst lid) {
                          instellingen.*lid = waarde;
                          return true;
                        },
                        [&](Getal16 lid) { return zetGetal(instellingen.*lid, waarde); },
                        [&](Getal32 lid) { return zetGetal(instellingen.*lid, waarde); },
                        [&](Scheiding s) {
                          // Any value that reads as 0 stores "-", and every other value stores
                          // ".", so "1" and "0" round-trip through AlsTekst.
                          instellingen.*s.lid = rt::Val(waarde) == 0 ? "-" : ".";
                          return true;
                        },
                        [&](Lijst lijst) {
                          // Any text is accepted for a list entry.
                          lijst.element(instellingen, plaats.index) = waarde;
                          return true;
                        },
                    },
                    plaats.sleutel->variabele);
}

void ZetStandaard(const Sleutel& sleutel, Instellingen& instellingen) {
  if (const auto* lijst = std::get_if<Lijst>(&sleutel.variabele)) {
    // Entries 0 through aantal are cleared, one more than VoorElkePlaats visits.
    for (int16_t index = 0; index <= lijst->aantal; ++index) lijst->element(instellingen, index).clear();
    return;
  }
  std::string standaard(sleutel.standaard);
  // Such a default is taken relative to the program folder.
  if (sleutel.onderProgrammaMap) standaard = files::ProgramDir() + standaard;
  // The default goes through the same parsing as file text, so a numeric default that does not fit
  // leaves the variable unchanged.
  ZetTekst({&sleutel, 0}, standaard, instellingen);
}

void PasGrensToe(const Sleutel& sleutel, Instellingen& instellingen) {
  if (!sleutel.grens) return;
  const Grens& grens = *sleutel.grens;
  auto begrens = [&](auto& getal) {
    using Getal = std::remove_reference_t<decltype(getal)>;
    // A number outside onder to boven becomes vervanging: with 1 to 10, a 0 is replaced. Lines
    // that are not numbers are left alone.
    if (getal < grens.onder || getal > grens.boven) getal = static_cast<Getal>(grens.vervanging);
  };
  if (auto lid = std::get_if<Getal16>(&sleutel.variabele)) begrens(instellingen.**lid);
  if (auto lid = std::get_if<Getal32>(&sleutel.variabele)) begrens(instellingen.**lid);
}

}  // namespace ini
