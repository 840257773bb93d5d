// A handler that throws ends only the user's action it ran in: the user is
// told the cause in a critical message, the mouse pointer is normal again,
// and the program goes on. The program's end and a stop of the scripted user
// still pass.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/forms/Forms.h"
#include "platform/forms/Guard.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace headless;
using testsupport::Log;
using testsupport::Note;

class Faulty : public forms::Form {
 public:
  forms::CommandButton Breek{*this, "Breek", {0, 0, 1200, 375}, "&Breek"};
  forms::CommandButton Goed{*this, "Goed", {0, 400, 1200, 375}, "&Goed"};
  forms::TextBox Veld{*this, "Veld", {0, 800, 2000, 285}};
  forms::CommandButton Vraag{*this, "Vraag", {0, 1200, 1200, 375}, "&Vraag"};
  forms::Menu Bestand{*this, "Bestand", "&Bestand"};
  forms::Menu Stop{Bestand, "Stop", "&Stop"};

  Faulty() : Form("Faulty") {
    Breek.Click = [] {
      forms::SetMousePointer(forms::vbHourglass);
      Note("Breek.Click");
      throw std::out_of_range("basic_string::substr");
    };
    Goed.Click = [] { Note("Goed.Click"); };
    // Not even a standard exception.
    Veld.Change = [] { throw 42; };
    Vraag.Click = [] { forms::MsgBox("Doorgaan ?", forms::vbYesNo); };
    Stop.Click = [] { forms::End(); };
  }
};

class Guard : public testsupport::HeadlessTest {};

TEST_F(Guard, AHandlerThatThrowsIsReportedAndTheProgramGoesOn) {
  forms::get<Faulty>().Show();
  backend.Queue({Click("Breek"), Answer(forms::vbOK),
                 Check("pointer", [] { EXPECT_EQ(forms::MousePointer(), forms::vbDefault); }), Click("Goed"),
                 Type("Veld", "x"), Answer(forms::vbOK), ChooseMenu("Stop")});
  EXPECT_THROW(backend.Run(), forms::ProgramEnd);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Breek.Click", "Goed.Click"}));
  ASSERT_EQ(backend.Messages().size(), 2u);
  EXPECT_EQ(backend.Messages()[0].text, "Onverwachte fout: de handeling is afgebroken\r\nbasic_string::substr");
  EXPECT_EQ(backend.Messages()[0].style, forms::vbCritical);
  EXPECT_EQ(backend.Messages()[1].text, "Onverwachte fout: de handeling is afgebroken\r\nonbekende oorzaak");
}

// A message box that the script does not answer stops the run; no guard
// takes that for a fault of the handler that showed it.
TEST_F(Guard, TheScriptedUsersStopPassesThrough) {
  forms::get<Faulty>().Show();
  backend.Queue(Click("Vraag"));
  EXPECT_THROW(backend.Run(), headless::Unexpected);
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Doorgaan ?");
}

TEST_F(Guard, AttemptAnswersTheCauseOrNothing) {
  EXPECT_EQ(forms::Attempt([] {}), "");
  EXPECT_EQ(forms::Attempt([] { throw std::runtime_error("kapot"); }), "kapot");
  EXPECT_THROW(forms::Attempt([] { forms::End(); }), forms::ProgramEnd);
}

}  // namespace
