// The record dumps of a file that holds no records: none at all, or an
// administration record cut short, gives the dump's empty-file message when
// the window opens; an administration record that cannot be read is told by
// its read error and not taken for an empty file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/ExpDumpOpm.h"
#include "exchange/ExpDumpPers.h"
#include "exchange/ExpDumpPlts.h"
#include "exchange/ExpDumpRel.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "settings/IniClass.h"
#include "support/ProefSetFixture.h"

namespace {

using testsupport::Melding;

struct Dump {
  const char* naam;
  ExpDump& (*venster)();
  bool (*geladen)();
  int bestand;
  const char* pad;
  int lengte;
  const char* leegMelding;
  // What the record class says of a record 1 it finds missing, if anything.
  const char* admin;
};

template <class T>
ExpDump& Venster() {
  return forms::get<T>();
}

const Dump kDumps[] = {
    {"persons", &Venster<ExpDumpPers>, &forms::isLoaded<ExpDumpPers>, 1, "PROEF.PRS", 128,
     "Geen export mogelijk: dit is een leeg bestand",
     "Fout bij het lezen van het Administratierecord van het Persoonsbestand\r"},
    {"relations", &Venster<ExpDumpRel>, &forms::isLoaded<ExpDumpRel>, 2, "PROEF.RLT", 64, "Geen Relaties aanwezig",
     nullptr},
    {"remarks", &Venster<ExpDumpOpm>, &forms::isLoaded<ExpDumpOpm>, 3, "PROEF.OPM", 96,
     "Er zijn geen Opmerkingen aanwezig", nullptr},
    {"places", &Venster<ExpDumpPlts>, &forms::isLoaded<ExpDumpPlts>, 4, "PROEF.PLT", 27,
     "Er zijn geen Plaatsen aanwezig", "Fout bij het lezen van het administratierecord van het Plaatsbestand\r"},
};

class ExpDumpLeegTest : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    dir.write("MORIVANT.INI", "[Systeem]\r\nData=" + dir.path() + "/DATA\r\nSet=PROEF\r\n");
    IniClass().IniLees();
  }

  // The dump's file cut to its first `bytes` bytes (0: emptied).
  void Snijd(const Dump& dump, size_t bytes) {
    files::Close(dump.bestand);
    std::filesystem::resize_file(dir / dump.pad, bytes);
    ASSERT_TRUE(files::OpenRandom(dump.bestand, dump.pad, dump.lengte).ok());
  }

  // Opens the dump's window, acknowledging the messages expected; the
  // messages shown.
  std::vector<Melding> Open(const Dump& dump, size_t verwacht) {
    for (size_t i = 0; i < verwacht; ++i) backend.AnswerMessage(forms::vbOK);
    dump.venster().Show(forms::vbModal);
    return meldingen();
  }
};

// Whatever the record class says of a record 1 it finds missing (the person
// and place files call it a read error without a cause), the dump's own
// message follows and says the file is empty.
TEST_F(ExpDumpLeegTest, AFileWithoutAWholeAdministrationRecordIsEmpty) {
  for (size_t bytes : {size_t{0}, size_t{1}}) {
    for (const Dump& dump : kDumps) {
      SCOPED_TRACE(std::string(dump.naam) + ", " + std::to_string(bytes) + " bytes");
      Snijd(dump, bytes);
      std::vector<Melding> verwacht;
      if (dump.admin) verwacht.push_back({dump.admin, forms::vbCritical});
      verwacht.push_back({dump.leegMelding, forms::vbExclamation});
      EXPECT_EQ(Open(dump, verwacht.size()), verwacht);
      EXPECT_FALSE(dump.geladen());
    }
  }
}

TEST_F(ExpDumpLeegTest, AnAdministrationRecordThatCannotBeReadIsNotAnEmptyFile) {
  for (const Dump& dump : kDumps) {
    SCOPED_TRACE(dump.naam);
    files::faults::FailNth(files::faults::Op::Read, 1, files::kDeviceIoError);
    const std::vector<Melding> getoond = Open(dump, 1);
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].second, forms::vbCritical);
    EXPECT_NE(getoond[0].first.find(files::Description(files::kDeviceIoError)), std::string::npos);
    EXPECT_FALSE(dump.geladen());
  }
}

}  // namespace
