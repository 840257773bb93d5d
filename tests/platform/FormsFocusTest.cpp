// Focus: leave checks that keep the focus, the order of LostFocus and
// GotFocus, initial focus and the tab order.
#include <gtest/gtest.h>

#include "platform/forms/Forms.h"
#include "platform/forms/UserInput.h"
#include "support/HeadlessFixture.h"

namespace {

using headless::Answer;
using headless::Click;
using headless::Key;
using headless::Type;
using testsupport::Log;
using testsupport::Note;

class DateWindow : public forms::Form {
 public:
  forms::TextBox Datum{*this, "Datum", {120, 120, 1200, 285}};
  forms::TextBox Plaats{*this, "Plaats", {120, 480, 1200, 285}};
  forms::CommandButton OKButton{*this, "OKButton", {120, 900, 1200, 375}, "&OK"};
  forms::CommandButton BackButton{*this, "BackButton", {1440, 900, 1200, 375}, "&Terug", {.Cancel = true}};

  DateWindow() : Form("DateWindow") {
    Datum.LostFocus = Bind(&DateWindow::Datum_LostFocus);
    Datum.GotFocus = [] { Note("Datum.GotFocus"); };
    Plaats.GotFocus = [] { Note("Plaats.GotFocus"); };
    Plaats.LostFocus = [] { Note("Plaats.LostFocus"); };
    OKButton.GotFocus = [] { Note("OKButton.GotFocus"); };
    OKButton.Click = [] { Note("OKButton.Click"); };
    BackButton.GotFocus = [] { Note("BackButton.GotFocus"); };
    BackButton.Click = [] { Note("BackButton.Click"); };
  }

 protected:
  void Form_Activate() override { Note("Activate"); }

 private:
  // Only digits are a date here; anything else is refused and keeps the focus.
  void Datum_LostFocus() {
    Note("Datum.LostFocus");
    if (Datum.Text().find_first_not_of("0123456789") == std::string::npos) return;
    forms::MsgBox("Dag bestaat niet", forms::vbExclamation);
    Datum.SetFocus();
  }
};

class Focus : public testsupport::HeadlessTest {};

TEST_F(Focus, ARefusedEntryKeepsTheFocusAndTheClickIsNotDelivered) {
  auto& window = forms::get<DateWindow>();
  window.Show();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Activate", "Datum.GotFocus"}));
  Log().clear();

  backend.Queue({Type("Datum", "3x"), Click("OKButton"), Answer(forms::vbOK)});
  backend.Run();
  // The message box raised no focus or Activate events of its own.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Datum.LostFocus"}));
  EXPECT_TRUE(window.Datum.HasFocus());
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Dag bestaat niet");

  Log().clear();
  backend.Queue({Type("Datum", "12"), Click("OKButton")});
  backend.Run();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Datum.LostFocus", "OKButton.GotFocus", "OKButton.Click"}));
}

// The Cancel button, clicked or reached by its access key, is pressed as
// Escape presses it: the refused field is not left and does not object.
TEST_F(Focus, TheCancelButtonIsReachedWithoutTheLeaveCheck) {
  auto& window = forms::get<DateWindow>();
  window.Show();
  backend.Queue({Type("Datum", "3x")});
  backend.Run();
  for (headless::Step step : {Click("BackButton"), Key(forms::vbKeyA + 19, forms::vbAltMask)}) {
    Log().clear();
    backend.Queue(step);
    backend.Run();
    EXPECT_EQ(Log(), (std::vector<std::string>{"BackButton.Click"}));
    EXPECT_TRUE(window.Datum.HasFocus());
  }
  EXPECT_TRUE(backend.Messages().empty());
}

TEST_F(Focus, SetFocusRaisesLostFocusThenGotFocus) {
  auto& window = forms::get<DateWindow>();
  // Before the window is shown SetFocus only chooses the first focus.
  window.Plaats.SetFocus();
  EXPECT_TRUE(Log().empty());
  window.Show();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Activate", "Plaats.GotFocus"}));
  Log().clear();
  window.OKButton.SetFocus();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Plaats.LostFocus", "OKButton.GotFocus"}));
  EXPECT_EQ(window.ActiveControl(), &window.OKButton);
}

class TabWindow : public forms::Form {
 public:
  forms::Label Kop{*this, "Kop", {0, 0, 1000, 195}, "&Kop"};
  forms::TextBox Derde{*this, "Derde", {0, 300, 1000, 285}, {.TabIndex = 3}};
  forms::TextBox Eerste{*this, "Eerste", {0, 600, 1000, 285}, {.TabIndex = 1}};
  forms::TextBox Uit{*this, "Uit", {0, 900, 1000, 285}, {.Enabled = false, .TabIndex = 2}};
  forms::Frame Groep{*this, "Groep", {0, 1200, 3000, 1000}, "Groep", {.TabIndex = 4}};
  forms::TextBox InGroep{*this, "InGroep", {100, 200, 1000, 285}, {.Container = &Groep, .TabIndex = 5}};
  forms::TextBox Verborgen{*this, "Verborgen", {0, 2400, 1000, 285}, {.TabIndex = 6, .Visible = false}};
  forms::TextBox GeenStop{*this, "GeenStop", {0, 2700, 1000, 285}, {.TabIndex = 7, .TabStop = false}};
  forms::CommandButton Laatste{*this, "Laatste", {0, 3000, 1000, 375}, "&Laatste", {.TabIndex = 8}};
  TabWindow() : Form("TabWindow") {}
};

std::vector<std::string> tabWalk(int16_t shift, int steps) {
  std::vector<std::string> visited;
  forms::Form& window = *forms::ActiveWindow();
  for (int i = 0; i < steps; ++i) {
    forms::user::PressKey(window, forms::vbKeyTab, shift, '\t');
    visited.push_back(window.ActiveControl()->Name());
  }
  return visited;
}

TEST_F(Focus, TabFollowsTabIndexOverShownEnabledTabStops) {
  auto& window = forms::get<TabWindow>();
  window.Show();
  EXPECT_EQ(window.ActiveControl(), &window.Eerste);  // the first tab stop, not the first declared
  EXPECT_EQ(tabWalk(0, 4), (std::vector<std::string>{"Derde", "InGroep", "Laatste", "Eerste"}));
  EXPECT_EQ(tabWalk(forms::vbShiftMask, 2), (std::vector<std::string>{"Laatste", "InGroep"}));

  // A hidden frame hides what it holds; a control shown again takes part.
  window.Groep.SetVisible(false);
  window.Verborgen.SetVisible(true);
  window.Eerste.SetFocus();
  EXPECT_EQ(tabWalk(0, 3), (std::vector<std::string>{"Derde", "Verborgen", "Laatste"}));
}

TEST_F(Focus, TabbingIntoATextBoxSelectsItsText) {
  auto& window = forms::get<TabWindow>();
  window.Derde.SetText("oud");
  window.Show();
  backend.Queue({Key(forms::vbKeyTab), Type("", "n")});
  backend.Run();
  EXPECT_EQ(window.Derde.Text(), "n");
}

TEST_F(Focus, AnAccessKeyOfALabelFocusesTheControlAfterIt) {
  auto& window = forms::get<TabWindow>();
  window.Show();
  window.Laatste.SetFocus();
  backend.Queue({Key('K', forms::vbAltMask)});
  backend.Run();
  EXPECT_EQ(window.ActiveControl(), &window.Eerste);
}

}  // namespace
