#include "fields/PlaatsControle.h"

#include "base/Hoofdmodule.h"
#include "base/ZoekVorm.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "records/RecordBestand.h"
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
  const int16_t code = rt::ToInt16(rt::Val(CodeTekst)).value_or(0);
  if (NaamTekst.empty()) {
    if (code != 0) CodeTekst.clear();
    return Waar;
  }

  // A box left holding what its code stands for keeps the code: it shows
  // the plain name (or, for a place whose name cannot be read, the code
  // itself), and looked up again that name would lose a presumed or
  // uncertain mark, give an earlier place of the same name or the place
  // whose number it begins with, or miss a name the DOS program wrote in
  // characters no typed text stores. Only a name the user changed is
  // looked up.
  PlaatsMV77 plaats;
  if (code != 0) {
    std::string naam;
    const records::Gelezen gelezen = plaats.NaamVanCode(code, naam);
    if (NaamTekst == naam || NaamTekst == rt::CStr(code)) {
      CodeTekst = rt::CStr(code);
      NaamTekst = PlaatsVeldTekst(code, naam);
      return Waar;
    }
    // Whether the name was changed cannot be told: the box waits, the read
    // has said why.
    if (gelezen == records::Gelezen::Leesfout) return Onwaar;
  }

  int aantal = plaats.AantalRecords();
  double getypt = rt::Val(NaamTekst);
  if (IsPlaatsNummer(getypt, aantal)) {
    const int nummerCode = PlaatsCodeVanNummer(getypt, aantal);
    if (nummerCode == 0) return Onwaar;
    CodeTekst = rt::CStr(nummerCode);
    HM().BufPltsNr = -1;
    NaamTekst = PlaatsVeldTekst(static_cast<int16_t>(nummerCode), plaats.Naam(static_cast<int16_t>(nummerCode)));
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
