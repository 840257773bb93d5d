// The example windows of docs/forms.md, driven by the headless user.
#include <gtest/gtest.h>

#include "support/ExampleWindows.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace headless;

class Example : public testsupport::HeadlessTest {};

TEST_F(Example, ARefusedNumberKeepsTheFocusAndOkHandsTheChoiceBack) {
  example::Start();
  backend.Queue({Click("KiesButton"), Type("RecordNr", "1"), Click("OKButton"), Answer(forms::vbOK),
                 Type("RecordNr", "12"), Key(forms::vbKeyReturn)});
  backend.Run();

  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Recordnummer bestaat niet");
  EXPECT_EQ(backend.Messages()[0].style, forms::vbExclamation);
  EXPECT_EQ(example::SV().PersNr, 12);
  EXPECT_FALSE(forms::isLoaded<example::VraagNummer>());
  EXPECT_EQ(forms::get<example::ToonVoorbeeld>().Keuze.Caption(), "Persoon 12");
}

TEST_F(Example, EscapeInThePromptCancelsAndClosingTheViewEndsTheProgram) {
  example::Start();
  backend.Queue({Click("KiesButton"), Type("RecordNr", "7"), Key(forms::vbKeyEscape)});
  backend.Run();
  EXPECT_EQ(example::SV().PersNr, -1);
  EXPECT_EQ(forms::get<example::ToonVoorbeeld>().Keuze.Caption(), "<geen>");

  backend.Queue(CloseBox());
  EXPECT_THROW(backend.Run(), forms::ProgramEnd);
  EXPECT_EQ(forms::ActiveWindow(), nullptr);
}

}  // namespace
