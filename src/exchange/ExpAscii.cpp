/*
 * Implements the ASCII export window on top of ExpVenster. Form_Load fills the three name boxes
 * from the text directory, the active set's name and a fixed suffix. Start passes the three names
 * and EXPORT.LOG to the base's Exporteer. The base then calls Schrijf with the opened outputs in
 * the same order (person, relation, remark). Schrijf writes all selected persons, then all
 * selected relations, and returns at the first failed write.
 */
#include "exchange/ExpAscii.h"

#include "exchange/AsciiRegels.h"
#include "exchange/ExpSelectie.h"
#include "platform/files/FileSystem.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"

namespace {

// Index i gives the default suffix of name box i and of output uit[i].
constexpr const char* kEinden[] = {"_PRS.TXT", "_RLT.TXT", "_OPM.TXT"};

}  // namespace

ExpAscii::ExpAscii() : ExpVenster("ExpAscii", "Exporteer in ASCII formaat") {
  BrowseButton.Click = Bind(&ExpAscii::BrowseButton_Click);
  StartExportButton.Click = Bind(&ExpAscii::StartExportButton_Click);
}

void ExpAscii::Form_Load() {
  ExpVenster::Form_Load();
  IniClass ini;
  for (int i = 0; i <= 2; ++i) Bestandsnaam(i).SetText(ini.TekstDir() + "/" + ini.ActieveSet() + kEinden[i]);
}

void ExpAscii::BrowseButton_Click(int Index) {
  VraagFile.Filter = "ASCII-bestanden (*.TXT)|*.TXT|Alle Bestanden (*.*)|*.*";
  VraagFile.FilterIndex = 1;
  VraagFile.InitDir = IniClass().TekstDir();
  VraagFile.ShowOpen();
  // Puts the working directory back to the program's directory after the dialog, before anything
  // else uses a relative path.
  files::ChDir(files::ProgramDir());
  // A cancelled dialog leaves the box and the start button as they were.
  if (VraagFile.FileName.empty()) return;
  StartExportButton.SetEnabled(true);
  Bestandsnaam(Index).SetText(VraagFile.FileName);
  Bestandsnaam(Index).SetFocus();
}

void ExpAscii::StartExportButton_Click() {
  Exporteer({Bestandsnaam(0).Text(), Bestandsnaam(1).Text(), Bestandsnaam(2).Text()},
            IniClass().TekstDir() + "/EXPORT.LOG", StartExportButton);
}

void ExpAscii::Schrijf(Uitvoer& uit, ExpVerslag& log) {
  // A count that does not convert to a 16-bit integer, such as an empty box, is passed on as 0.
  const auto aantal = [](const forms::TextBox& box) { return rt::ToInt16(rt::Val(rt::Trim(box.Text()))).value_or(0); };
  AsciiUitvoer ascii{*uit[0], *uit[1], *uit[2], log, aantal(AantalPersonen), aantal(AantalRelaties)};
  const Selectielijst& personen = GeselecteerdePersonen();
  // The selection list ends at its first entry below 1; with three persons selected, entries 0 to
  // 2 are written and entry 3 stops the loop.
  for (int k = 0; personen[k] >= 1; ++k) {
    AsciiPersoonsregel(personen[k], ascii);
    if (!AllesGoed(uit, log)) return;
    // Progress is reported as the number done, so the first person gives 1.
    PersonenKlaar(k + 1);
  }
  const Selectielijst& relaties = GeselecteerdeRelaties();
  for (int k = 0; relaties[k] >= 1; ++k) {
    AsciiRelatieregel(relaties[k], ascii);
    if (!AllesGoed(uit, log)) return;
    RelatiesKlaar(k + 1);
  }
}
