#pragma once
// The GEDCOM export, the ASCII export and the four record dumps as a sweep
// runs them: each window opened with its output names in a given folder and,
// for the exports, every person and relation selected.
#include <functional>
#include <string>
#include <vector>

#include "exchange/ExpAscii.h"
#include "exchange/ExpDumpOpm.h"
#include "exchange/ExpDumpPers.h"
#include "exchange/ExpDumpPlts.h"
#include "exchange/ExpDumpRel.h"
#include "exchange/ExpGedcom.h"
#include "exchange/ExpSelectie.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace sweep {

struct Export {
  const char* naam;
  std::vector<std::string> doelen;  // in the program directory
  const char* log;                  // in the text directory
  // Opens the window with its names and selection, as the user leaves it
  // before pressing start; answers the start button.
  std::function<forms::CommandButton&(const std::string& dir)> bereid;
};

template <class Dump>
Export DumpExport(const char* naam) {
  return {naam, {"UIT.TXT"}, "UITDRAAI.LOG", [](const std::string& dir) -> forms::CommandButton& {
            Dump& venster = forms::get<Dump>();
            venster.Bestandsnaam.SetText(dir + "/UIT.TXT");
            return venster.OKButton;
          }};
}

inline void KiesAlles(ExpVenster& venster) {
  VoegReeksToe(GeselecteerdePersonen(), 2, PersoonMV77().AantalRecords());
  VoegReeksToe(GeselecteerdeRelaties(), 2, RelatieMV77().AantalRecords());
  venster.AantalPersonen.SetText(rt::CStr(TelSelectie(GeselecteerdePersonen())));
  venster.AantalRelaties.SetText(rt::CStr(TelSelectie(GeselecteerdeRelaties())));
}

inline const std::vector<Export>& Exports() {
  static const std::vector<Export> exports = {
      {"GEDCOM",
       {"UIT.GED"},
       "GEDCOM.LOG",
       [](const std::string& dir) -> forms::CommandButton& {
         ExpGedcom& venster = forms::get<ExpGedcom>();
         KiesAlles(venster);
         venster.Bestandsnaam.SetText(dir + "/UIT.GED");
         return venster.OKButton;
       }},
      {"ASCII",
       {"P.TXT", "R.TXT", "O.TXT"},
       "EXPORT.LOG",
       [](const std::string& dir) -> forms::CommandButton& {
         ExpAscii& venster = forms::get<ExpAscii>();
         KiesAlles(venster);
         const char* namen[] = {"P.TXT", "R.TXT", "O.TXT"};
         for (int i = 0; i <= 2; ++i) venster.Bestandsnaam(i).SetText(dir + "/" + namen[i]);
         return venster.StartExportButton;
       }},
      DumpExport<ExpDumpPers>("person dump"),
      DumpExport<ExpDumpRel>("relation dump"),
      DumpExport<ExpDumpOpm>("remark dump"),
      DumpExport<ExpDumpPlts>("place dump"),
  };
  return exports;
}

}  // namespace sweep
