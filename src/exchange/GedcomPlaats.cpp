#include "exchange/GedcomPlaats.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "records/Vlag.h"

namespace gedcom {

namespace {

constexpr int kVermoedelijk = 10000;
constexpr int kOnzeker = 20000;

}  // namespace

std::string GedcomPlaatsen::ZoekGedcomPlaats(Tekenset tekenset, const std::string& plaats) {
  std::string naam = ConverteerTekenset(tekenset, rt::Trim(plaats));
  if (naam.empty()) return "0";
  int offset = 0;
  if (naam.size() > 6 && naam.starts_with("verm. ")) {
    offset = kVermoedelijk;
    naam = rt::Trim(naam.substr(6));
    if (naam.empty()) return "0";
  }
  if (naam.size() > 3 && naam.ends_with("(?)")) {
    offset = kOnzeker;
    naam = rt::Trim(naam.substr(0, naam.size() - 3));
    if (naam.empty()) return "0";
  }
  if (naam.ends_with('?')) {
    offset = kOnzeker;
    while (naam.ends_with('?')) naam = rt::Trim(naam.substr(0, naam.size() - 1));
    if (naam.empty()) return "0";
  }
  int16_t nr = nummer(naam);
  return nr < 1 ? "0" : rt::CStr(nr + offset);
}

int16_t GedcomPlaatsen::nummer(const std::string& naam) {
  // The key as the place lookup compares names: the first 25 characters,
  // trimmed, without regard to case.
  std::string sleutel = rt::UCase(rt::Trim(rt::Left(naam, 25)));
  auto [plek, nieuw] = gevonden_.try_emplace(sleutel, 0);
  if (nieuw) plek->second = PlaatsMV77().Nr(naam, Onwaar, "", 1);
  return plek->second;
}

}  // namespace gedcom
