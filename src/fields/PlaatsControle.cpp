#include "fields/PlaatsControle.h"

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "base/Tekenset.h"
#include "base/ZoekVorm.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "records/Vlag.h"

namespace {

constexpr int kVermoedelijk = 10000;
constexpr int kOnzeker = 20000;

}  // namespace

bool IsPlaatsNummer(double getypt, int aantal) { return getypt > 1 && getypt <= kOnzeker + aantal; }

int PlaatsCodeZonderMelding(double getypt, int aantal, int& nr) {
  nr = static_cast<int>(rt::RoundHalfEven(getypt));
  int offset = 0;
  if (nr > kOnzeker) offset = kOnzeker, nr -= kOnzeker;
  if (nr > kVermoedelijk) offset = kVermoedelijk, nr -= kVermoedelijk;
  // 10001 and 20001 would name record 1, the administration record.
  if (nr > aantal || nr < 2) return 0;
  return nr + offset;
}

int PlaatsCodeVanNummer(double getypt, int aantal) {
  int nr = 0;
  const int code = PlaatsCodeZonderMelding(getypt, aantal, nr);
  if (code == 0) forms::MsgBox("Plaatscode " + rt::CStr(nr) + " komt niet voor", forms::vbExclamation);
  return code;
}

int16_t ControleerPlaats(std::string& CodeTekst, std::string& NaamTekst, int16_t Toevoegen) {
  CodeTekst = rt::Trim(CodeTekst);
  NaamTekst = rt::Trim(NaamTekst);
  if (NaamTekst.empty()) {
    int16_t code = rt::ToInt16(rt::Val(CodeTekst)).value_or(0);
    if (code != 0) CodeTekst.clear();
    return Waar;
  }

  PlaatsMV77 plaats;
  int aantal = plaats.AantalRecords();
  double getypt = rt::Val(NaamTekst);
  if (IsPlaatsNummer(getypt, aantal)) {
    const int code = PlaatsCodeVanNummer(getypt, aantal);
    if (code == 0) return Onwaar;
    CodeTekst = rt::CStr(code);
    HM().BufPltsNr = -1;
    NaamTekst = PlaatsVeldTekst(static_cast<int16_t>(code), plaats.Naam(static_cast<int16_t>(code)));
    return Waar;
  }

  // A name that reads as the place the box names, from characters the DOS
  // program wrote that no typed text stores (a box line reads as a letter
  // that is stored as two signs), keeps its place: the place keeps its
  // bytes with it, where a name typed so reads otherwise once stored and
  // would not be found. Only such a name needs the place read.
  const int16_t code = rt::ToInt16(rt::Val(CodeTekst)).value_or(0);
  const std::string opgeslagen = AlsOpgeslagen(NaamTekst);
  if (code != 0 && opgeslagen != NaamTekst && GelezenNaOpslaan(plaats.Naam(code), NaamTekst) != opgeslagen) {
    return Waar;
  }

  int16_t prefix = Onwaar;
  if (!NaamTekst.empty() && NaamTekst.back() == '*') {
    NaamTekst.pop_back();
    prefix = Waar;
  }
  // The names of the file read as stored: a name typed with a character
  // that code page 437 writes as several is looked for, and added, as it
  // will read back, not as a second place of the same stored name.
  int16_t nr = plaats.Nr(ZoekVorm(NaamTekst), prefix, "", Toevoegen);
  if (nr < 1) {
    CodeTekst = "0";
    NaamTekst.clear();
    return Onwaar;
  }
  CodeTekst = rt::CStr(nr);
  NaamTekst = PlaatsVeldTekst(nr, plaats.Naam(nr));
  return Waar;
}

std::string PlaatsVeldTekst(int16_t code, const std::string& naam) {
  return naam.empty() && code != 0 ? rt::CStr(code) : naam;
}
