#pragma once
// The frame around an ahnentafel writer: the report file opened, the writer
// run under the ahnentafel's options, a record that cannot be read (thrown
// as KwstLeesfout; the record class has said why) ending it with PersNr -1,
// and the file closed with its write errors reported.
#include <string>

#include "base/Hoofdmodule.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/common/SchrijfUitkomst.h"
#include "reports/common/Voortgang.h"
#include "reports/common/ZinOpties.h"

struct KwstLeesfout {};

template <class Schrijver>
SchrijfUitkomst SchrijfInKader(const std::string& pad, Voortgang& voortgang) {
  RapportUitvoer uitvoer(pad);
  if (!uitvoer.Open()) return SchrijfUitkomst::Fout;
  const ZinOptiesVoor opties(KwstZinOpties());
  SchrijfUitkomst uitkomst;
  try {
    uitkomst = Schrijver(voortgang).Schrijf();
  } catch (const KwstLeesfout&) {
    HM().PersNr = -1;
    return SchrijfUitkomst::Fout;
  }
  if (!uitvoer.SluitGoed()) return SchrijfUitkomst::Fout;
  return uitkomst;
}
