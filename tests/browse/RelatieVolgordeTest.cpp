// New relations and the relation order of the person view, and the
// position prompt, over the small test set: what a user cannot easily
// reach through the windows (a table that cannot be written, the values
// of the prompt at its bounds).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse/RelatieVolgorde.h"
#include "browse/VolgnrKind.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "support/ProefSetFixture.h"
#include "tables/TabelSchrijven.h"

namespace {

using namespace headless;
using testsupport::Melding;

class RelatieVolgordeTest : public testsupport::ProefSetTest {};

// The relation record exists but a partner's table could not take it: the
// user hears so and the relation view is not opened as if all went well.
TEST_F(RelatieVolgordeTest, ANewRelationThatCannotBeLinkedIsReported) {
  backend.AnswerMessage(forms::vbYes);
  backend.Queue({Type("RecordNr", "13"), Click("OKButton")});
  // The writes: the new record, its count, its partners, then Willem's
  // table and Janneke's.
  files::faults::FailNth(files::faults::Op::Write, 5, 61);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  EXPECT_EQ(NieuweRelatiePersoon(12), -1);
  const std::vector<Melding> getoond = meldingen();
  ASSERT_FALSE(getoond.empty());
  const int16_t nieuw = proef::kLaatsteRelatie + 1;
  EXPECT_EQ(getoond.back(), (Melding{"Relatie " + std::to_string(nieuw) +
                                         " is aangemaakt, maar kon niet worden opgenomen bij persoon 13",
                                     48}));
  Huwtab tabel{};
  PersoonMV77().VulHuwtab(12, tabel);
  EXPECT_EQ(tabel[1], nieuw);
  RelatieMV77 relatie;
  ASSERT_TRUE(relatie.Lees(nieuw));
  EXPECT_EQ(relatie.ManNr(), 12);
  EXPECT_EQ(relatie.VrouwNr(), 13);
}

// A value is read as the number its text starts with and rounded half to
// even; OK takes only a value within the range.
TEST_F(RelatieVolgordeTest, ThePositionPromptTakesOnlyAPositionInItsRange) {
  struct Geval {
    const char* tekst;
    int16_t antwoord;  // -1: refused, the prompt stays open
    const char* melding;
  };
  const Geval gevallen[] = {
      {"29", 29, nullptr},
      {"2.5", 2, nullptr},
      {"3.5", 4, nullptr},
      {" 7", 7, nullptr},
      {"30", -1, "Volgnummer moet tussen 1 en 29 liggen"},
      {"0.6", -1, "Volgnummer moet tussen 1 en 29 liggen"},
      {"-3", -1, "Volgnummer moet tussen 1 en 29 liggen"},
      {"abc", -1, "Geen volgnummer opgegeven"},
      {"", -1, "Geen volgnummer opgegeven"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    VolgnrKind& prompt = forms::get<VolgnrKind>();
    EXPECT_EQ(HM().VolgNr, -1);
    prompt.VolgNum.SetText(g.tekst);
    if (g.melding) backend.AnswerMessage(forms::vbOK);
    prompt.OKButton.Press();
    EXPECT_EQ(HM().VolgNr, g.antwoord);
    EXPECT_EQ(forms::isLoaded<VolgnrKind>(), g.melding != nullptr);
    if (g.melding) {
      EXPECT_EQ(meldingen(), (std::vector<Melding>{{g.melding, 48}}));
      forms::Unload(prompt);
    }
  }
}

// Ordering relations of which the continuation record could not be read
// would write back only the two read and cut off the others: the ordering
// stops and writes nothing.
TEST_F(RelatieVolgordeTest, RelationsThatCouldNotAllBeReadAreNotOrdered) {
  Huwtab tabel{0, 5, 3, 2, 4};
  ASSERT_TRUE(SchrijfHuwtab(9, tabel));  // relations 2 and 4 in continuation record 10
  const std::string voor = dir.read("PROEF.PRS");
  backend.AnswerMessage(forms::vbYes);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  // The person is read, then again for its relations, then its
  // continuation record.
  files::faults::FailNth(files::faults::Op::Read, 3, files::kDeviceIoError);
  OrdenRelaties(9);
  files::faults::Clear();
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{
                {"Moet de volgorde Automatisch bepaald worden ?", 36},
                {"Fout bij het lezen van Persoonsrecord 10\r" + files::Description(files::kDeviceIoError), 16},
                {"Het sorteren is mislukt.", 48}}));
  EXPECT_EQ(dir.read("PROEF.PRS"), voor);
}

}  // namespace
