// Events that code raises by setting properties, option groups, lists and
// control arrays.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/forms/Forms.h"
#include "support/HeadlessFixture.h"

namespace {

using headless::Click;
using testsupport::Log;
using testsupport::Note;

// Fields holds one control of each kind, and each handler records its event through Note. A and B
// share the Links frame, while C sits on the form itself, so A and C can both start set: each
// container keeps its own option group.
class Fields : public forms::Form {
 public:
  forms::TextBox Naam{*this, "Naam", {0, 0, 2000, 285}, "Jan"};
  forms::CheckBox Crematie{*this, "Crematie", {0, 400, 2000, 255}, "Crematie"};
  forms::ComboBox Soort{*this, "Soort", {0, 800, 2000, 315}, {.Style = forms::vbComboDropdownList}};
  forms::ComboBox Plaats{*this, "Plaats", {0, 1200, 2000, 315}};
  forms::Frame Links{*this, "Links", {0, 1600, 2000, 1000}, "Links"};
  forms::OptionButton A{*this, "A", {100, 200, 800, 255}, "A", {.Container = &Links, .Value = 1}};
  forms::OptionButton B{*this, "B", {100, 500, 800, 255}, "B", {.Container = &Links}};
  forms::OptionButton C{*this, "C", {3000, 200, 800, 255}, "C", {.Value = 1}};
  // The range is 1 to 50. The test expects a scroll to 99 to end at 50, and PageUp then to step
  // down by LargeChange, from 50 to 40.
  forms::VScrollBar Schuif{*this, "Schuif", {5000, 0, 255, 2000}, {.LargeChange = 10, .Max = 50, .Min = 1, .Value = 1}};

  Fields() : Form("Fields") {
    Naam.Change = [this] { Note("Naam.Change " + Naam.Text()); };
    Crematie.Click = [this] { Note("Crematie.Click " + std::to_string(Crematie.Value())); };
    Soort.Click = [this] { Note("Soort.Click " + Soort.Text()); };
    Plaats.Click = [this] { Note("Plaats.Click " + Plaats.Text()); };
    Plaats.Change = [this] { Note("Plaats.Change " + Plaats.Text()); };
    // Each handler captures its own button, so the recorded line names the option that was
    // clicked.
    for (forms::OptionButton* option : {&A, &B, &C}) {
      option->Click = [option] { Note(option->Name() + ".Click"); };
    }
    Schuif.Change = [this] { Note("Schuif.Change " + std::to_string(Schuif.Value())); };
    // The order of adding fixes the indices: Geboorte 0, Doop 1, Dood 2; and Delft 0, Leiden 1.
    for (const char* item : {"Geboorte", "Doop", "Dood"}) Soort.AddItem(item);
    for (const char* item : {"Delft", "Leiden"}) Plaats.AddItem(item);
  }
};

class Events : public testsupport::HeadlessTest {};

TEST_F(Events, CodeThatSetsADifferentValueRaisesTheControlsEvent) {
  auto& w = forms::get<Fields>();
  w.Naam.SetSelStart(2);
  w.Naam.SetText("Jan");  // the same text: nothing, caret kept
  EXPECT_EQ(w.Naam.SelStart(), 2);
  w.Naam.SetText("Piet");
  w.Crematie.SetValue(1);
  // The value is already 1, so nothing is recorded. Setting 2 on the next line differs and raises
  // Click again.
  w.Crematie.SetValue(1);
  w.Crematie.SetValue(2);
  w.Soort.SetListIndex(1);
  // Clearing the choice still raises Click, now with empty text, which is why the log holds
  // "Soort.Click ".
  w.Soort.SetListIndex(-1);
  // On the editable box, setting the text from code raises Change, not Click.
  w.Plaats.SetText("Delft");
  // Setting B clears A because both sit in Links. C, in the form's own group, stays set.
  w.B.SetValue(true);
  w.Schuif.SetValue(5);
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"Naam.Change Piet", "Crematie.Click 1", "Crematie.Click 2", "Soort.Click Doop",
                                      "Soort.Click ", "Plaats.Change Delft", "B.Click", "Schuif.Change 5"}));
  // Option buttons form a group per container.
  EXPECT_FALSE(w.A.Value());
  EXPECT_TRUE(w.C.Value());
  // Each setter refuses a value outside its range: above 2 for the check box, past the last of the
  // three items, and above Max 50.
  EXPECT_THROW(w.Crematie.SetValue(3), std::out_of_range);
  EXPECT_THROW(w.Soort.SetListIndex(3), std::out_of_range);
  EXPECT_THROW(w.Schuif.SetValue(51), std::out_of_range);
}

TEST_F(Events, TheUsersClicksAndPicks) {
  auto& w = forms::get<Fields>();
  w.Show();
  // The queued events are handled in order, so the log follows this order.
  backend.Queue({Click("Crematie"), Click("Crematie"), headless::Pick("Soort", "Dood"),
                 headless::Pick("Plaats", "Leiden"), Click("A"), headless::Scroll("Schuif", 99),
                 headless::Key(forms::vbKeyPageUp)});
  backend.Run();
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"Crematie.Click 1", "Crematie.Click 0", "Soort.Click Dood", "Plaats.Click Leiden",
                                      "A.Click", "Schuif.Change 50", "Schuif.Change 40"}));
  // A pick from the list of an editable box sets its text without Change.
  EXPECT_EQ(w.Plaats.Text(), "Leiden");
  EXPECT_EQ(w.Plaats.ListIndex(), 1);

  // Typing into it changes the text; the list index follows an exact match.
  backend.Queue({headless::Type("Plaats", "Del")});
  backend.Run();
  EXPECT_EQ(w.Plaats.ListIndex(), -1);
  // The test expects the empty target to keep typing into Plaats. "Del" plus "ft" gives "Delft",
  // which matches item 0 exactly.
  backend.Queue({headless::Type("", "ft")});
  backend.Run();
  EXPECT_EQ(w.Plaats.ListIndex(), 0);
  // A letter in a drop-down list chooses the next item starting with it.
  backend.Queue({headless::Type("Soort", "d")});  // from Dood on
  backend.Run();
  EXPECT_EQ(w.Soort.Text(), "Doop");
}

TEST_F(Events, ListsKeepTheirChoiceWhenItemsComeAndGo) {
  auto& w = forms::get<Fields>();
  w.Soort.SetListIndex(1);
  // Inserting at 0 moves Doop from 1 to 2, and the chosen index moves with it.
  w.Soort.AddItem("Begrafenis", 0);
  EXPECT_EQ(w.Soort.ListIndex(), 2);
  EXPECT_EQ(w.Soort.List(2), "Doop");
  // Removing the chosen item drops the choice: the index becomes -1, the text empty, and the count
  // goes from 4 to 3.
  w.Soort.RemoveItem(2);
  EXPECT_EQ(w.Soort.ListIndex(), -1);
  EXPECT_EQ(w.Soort.Text(), "");
  EXPECT_EQ(w.Soort.ListCount(), 3);
  w.Soort.Clear();
  EXPECT_EQ(w.Soort.ListCount(), 0);
  EXPECT_THROW(w.Soort.List(0), std::out_of_range);
}

// Rows builds two control arrays: one from a list of elements, one from a function of the index.
class Rows : public forms::Form {
 public:
  // The indices need not be contiguous. With 1, 2 and 5, LBound is 1 and UBound is 5, yet 3 does
  // not exist.
  forms::ControlArray<forms::CommandButton> RelNrP{*this,
                                                   "RelNrP",
                                                   {
                                                       {1, {1800, 4560, 735, 255}, "12"},
                                                       {2, {1800, 4800, 735, 255}, "<+>"},
                                                       {5, {1800, 5520, 735, 255}, "", {.Visible = false}},
                                                   }};
  // Elements 0 to 9 come from the lambda, each 405 lower than the one before. Element 7 gets Top
  // 1080 + 2835 = 3915.
  forms::ControlArray<forms::TextBox> Plaatsnaam{
      *this, "Plaatsnaam", 0, 9, [](int i) {
        return forms::Element{i, {1665, 1080 + 405 * i, 3030, 315}, "", {.MaxLength = 40}};
      }};

  Rows() : Form("Rows") {
    // Bind hands the member function the index of the element that raised the event.
    RelNrP.Click = Bind(&Rows::RelNrP_Click);
    Plaatsnaam.Change = [](int Index) { Note("Plaatsnaam.Change " + std::to_string(Index)); };
  }

 private:
  // The index selects this handler's own element, whose Caption is read back.
  void RelNrP_Click(int Index) { Note("RelNrP.Click " + std::to_string(Index) + " " + RelNrP(Index).Caption()); }
};

TEST_F(Events, ControlArraysReportTheIndexOfTheElement) {
  auto& w = forms::get<Rows>();
  EXPECT_EQ(w.RelNrP.LBound(), 1);
  EXPECT_EQ(w.RelNrP.UBound(), 5);
  EXPECT_FALSE(w.RelNrP.Contains(3));
  EXPECT_THROW(w.RelNrP(3), std::out_of_range);
  EXPECT_EQ(w.Plaatsnaam(7).Top(), 1080 + 405 * 7);
  EXPECT_EQ(w.RelNrP(2).FullName(), "RelNrP(2)");

  w.Show();
  backend.Queue({Click("RelNrP(2)"), headless::Type("Plaatsnaam(7)", "x")});
  backend.Run();
  EXPECT_EQ(Log(), (std::vector<std::string>{"RelNrP.Click 2 <+>", "Plaatsnaam.Change 7"}));

  backend.Queue(Click("RelNrP(5)"));
  EXPECT_THROW(backend.Run(), headless::Unexpected);  // hidden: the user cannot click it
}

}  // namespace
