// Window instances and their lives: loading on first use, unloading (also
// from the window's own handlers), hiding, modal showing nested deeply,
// Activate, and the end of the program.
#include <gtest/gtest.h>

#include "platform/files/NumberedFiles.h"
#include "platform/forms/Forms.h"
#include "support/HeadlessFixture.h"
#include "support/TempDir.h"

namespace {

using headless::Answer;
using headless::Click;
using testsupport::Log;
using testsupport::Note;

class QuitsInLoad : public forms::Form {
 public:
  // loads counts Form_Load runs; it is static, so every instance adds to it and the test sets it
  // to 0 first.
  static inline int loads = 0;
  forms::TextBox Veld{*this, "Veld", {0, 0, 1000, 285}};
  QuitsInLoad() : Form("QuitsInLoad") {
    Veld.Change = [] { Note("Veld.Change"); };
  }

 protected:
  // The window unloads itself before it is ever shown, so the backend records no window.
  void Form_Load() override {
    ++loads;
    forms::Unload(*this);
    // Code that goes on after the unload touches the window it is in: that
    // neither raises events nor loads the window again.
    Veld.SetText("na het sluiten");
    SetCaption("na het sluiten");
  }
};

class Windows : public testsupport::HeadlessTest {};

TEST_F(Windows, AWindowThatUnloadsItselfInLoadIsNotShownAndLoadsAfreshNextTime) {
  QuitsInLoad::loads = 0;
  forms::get<QuitsInLoad>().Show(forms::vbModal);  // returns at once: nothing to wait for
  EXPECT_FALSE(forms::isLoaded<QuitsInLoad>());
  EXPECT_TRUE(backend.Windows().empty());
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(QuitsInLoad::loads, 1);

  // get makes a new instance after the unload, so Load runs a second time.
  forms::get<QuitsInLoad>();
  EXPECT_EQ(QuitsInLoad::loads, 2);
}

class Relation : public forms::Form {
 public:
  // As the Cancel button, Terug is clicked by the queued Escape.
  forms::CommandButton Terug{*this, "Terug", {0, 0, 1000, 375}, "&Terug", {.Cancel = true}};
  Relation() : Form("Relation") {
    Terug.Click = [this] {
      Note("Relation closes");
      forms::Unload(*this);
    };
  }
};

class Person : public forms::Form {
 public:
  forms::CommandButton RelNr{*this, "RelNr", {0, 0, 1000, 375}, "12"};
  forms::Label Naam{*this, "Naam", {0, 400, 1000, 195}, "Jan"};
  Person() : Form("Person") { RelNr.Click = Bind(&Person::RelNr_Click); }

 private:
  void RelNr_Click() {
    // After Unload the class reports not loaded, yet this object stays alive through the modal
    // Show below and its controls keep their values, as the note with Naam's caption shows.
    forms::Unload(*this);
    Note(std::string("person loaded: ") + (forms::isLoaded<Person>() ? "yes" : "no"));
    forms::get<Relation>().Show(forms::vbModal);
    // The person window is gone, but its handler still runs on a live object.
    Note("back in the person's click, name " + Naam.Caption());
  }
};

TEST_F(Windows, AWindowThatUnloadsItselfAndShowsAnotherFromAClick) {
  // The click opens Relation modally from inside the handler, the check runs while Relation is
  // active, and Escape closes it.
  backend.Queue({Click("RelNr"),
                 headless::Check("relation shown", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "Relation"); }),
                 headless::Key(forms::vbKeyEscape)});
  forms::get<Person>().Show(forms::vbModal);
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"person loaded: no", "Relation closes", "back in the person's click, name Jan"}));
  EXPECT_FALSE(forms::isLoaded<Person>());
  EXPECT_FALSE(forms::isLoaded<Relation>());
  // Person is the first window recorded and Relation the second.
  ASSERT_EQ(backend.Windows().size(), 2u);
  EXPECT_EQ(backend.Windows()[1].name, "Relation");
  EXPECT_TRUE(backend.Windows()[1].modal);
  EXPECT_TRUE(backend.AllStepsDone());
}

class ClosesOnFocus : public forms::Form {
 public:
  forms::TextBox RecordNr{*this, "RecordNr", {0, 0, 1000, 285}};
  ClosesOnFocus() : Form("ClosesOnFocus") {
    // Focus goes to the first field when the window is shown, so the window unloads during the
    // modal Show, which returns with no active window.
    RecordNr.GotFocus = [this] { forms::Unload(*this); };
  }
};

TEST_F(Windows, AWindowThatClosesItselfWhenItsFirstFieldGetsTheFocus) {
  forms::get<ClosesOnFocus>().Show(forms::vbModal);
  EXPECT_FALSE(forms::isLoaded<ClosesOnFocus>());
  EXPECT_EQ(forms::ActiveWindow(), nullptr);
}

// Five windows, each opening the next modally; the fifth shows a message box.
template <int N>
class Level : public forms::Form {
 public:
  forms::CommandButton Verder{*this, "Verder", {0, 0, 1000, 375}, "&Verder"};
  forms::CommandButton Terug{*this, "Terug", {1200, 0, 1000, 375}, "&Terug", {.Cancel = true}};
  Level() : Form("Level" + std::to_string(N)) {
    Verder.Click = [] {
      // if constexpr stops the chain at Level<5>, so Level<6> is never instantiated; the fifth
      // window asks the question instead.
      if constexpr (N < 5) {
        forms::get<Level<N + 1>>().Show(forms::vbModal);
        Note("back in " + std::to_string(N));
      } else {
        Note("answer " + std::to_string(forms::MsgBox("Verder Zoeken ?", 36)));
      }
    };
    Terug.Click = [this] { forms::Unload(*this); };
  }

 protected:
  void Form_Activate() override { Note("activate " + std::to_string(N)); }
};

TEST_F(Windows, ModalWindowsNestFiveDeepAndReturnInOrder) {
  using headless::Key;
  // Four clicks open Level2 to Level5, the fifth asks the question, and the No gives "answer 7";
  // each Escape then closes the top window, five in all.
  for (int i = 0; i < 5; ++i) backend.Queue(Click("Verder"));
  backend.Queue({Answer(forms::vbNo)});
  for (int i = 0; i < 5; ++i) backend.Queue(Key(forms::vbKeyEscape));
  forms::get<Level<1>>().Show(forms::vbModal);
  // After "answer 7" the windows unwind from the top: each level notes its return and is then
  // activated again.
  EXPECT_EQ(Log(), (std::vector<std::string>{"activate 1", "activate 2", "activate 3", "activate 4", "activate 5",
                                             "answer 7", "back in 4", "activate 4", "back in 3", "activate 3",
                                             "back in 2", "activate 2", "back in 1", "activate 1"}));
  EXPECT_EQ(forms::ActiveWindow(), nullptr);
  EXPECT_TRUE(backend.AllStepsDone());
}

class Child : public forms::Form {
 public:
  forms::CommandButton Sluit{*this, "Sluit", {0, 0, 1000, 375}, "&Sluit"};
  Child() : Form("Child") {
    // Sluit only hides, so Child stays loaded.
    Sluit.Click = [this] { Hide(); };
  }
};

class Later : public forms::Form {
 public:
  Later() : Form("Later") {}
};

class Parent : public forms::Form {
 public:
  forms::CommandButton Vraag{*this, "Vraag", {0, 0, 1000, 375}, "&Vraag"};
  forms::CommandButton Open{*this, "Open", {1200, 0, 1000, 375}, "&Open"};
  forms::CommandButton Bestand{*this, "Bestand", {2400, 0, 1000, 375}, "&Bestand"};
  // Its FileName stays empty when the queued answer is an empty name.
  forms::FileDialog VraagFile;
  Parent() : Form("Parent") {
    // Showing and answering this box triggers no Activate of the window.
    Vraag.Click = [] { forms::MsgBox("Doorgaan", 36); };
    Open.Click = [] {
      forms::get<Child>().Show(forms::vbModal);
      forms::get<Later>();  // loading a window is no moment for the pending Activate
      Note("child closed");
    };
    Bestand.Click = [this] { VraagFile.ShowOpen(); };
    Vraag.GotFocus = [] { Note("Vraag.GotFocus"); };
    Vraag.LostFocus = [] { Note("Vraag.LostFocus"); };
  }

 protected:
  void Form_Activate() override { Note("activate"); }
};

TEST_F(Windows, ActivateOnFirstShowAndAfterAChildWindowNotAfterMessageBoxesOrDialogs) {
  auto& parent = forms::get<Parent>();
  parent.Show();
  // Space goes to Vraag, focused as the first control, and its box takes the Yes; clicking Bestand
  // moves the focus off Vraag and its dialog gets the empty name; Open shows Child modally and
  // Sluit hides it.
  backend.Queue({headless::Key(forms::vbKeySpace), Answer(forms::vbYes), Click("Bestand"), headless::FileName(""),
                 Click("Open"), Click("Sluit")});
  // The window is not modal, so Run plays the queued steps.
  backend.Run();
  // Activate again only once the handler that showed the child has finished.
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"activate", "Vraag.GotFocus", "Vraag.LostFocus", "child closed", "activate"}));
  EXPECT_EQ(parent.VraagFile.FileName, "");
  // A hidden window keeps its state and is the same instance next time.
  EXPECT_TRUE(forms::isLoaded<Child>());
  EXPECT_FALSE(forms::get<Child>().Visible());
}

class Guarded : public forms::Form {
 public:
  bool mayClose = false;
  Guarded() : Form("Guarded") {}

 protected:
  void Form_Unload(int16_t& Cancel) override {
    Note("unload");
    // A nonzero Cancel refuses the unload, so the close box leaves the window loaded.
    if (!mayClose) Cancel = -1;
  }
};

TEST_F(Windows, UnloadMayBeCancelledAndEndClosesEverythingWithoutAsking) {
  testsupport::TempDir dir;
  auto& guarded = forms::get<Guarded>();
  guarded.Show();
  backend.Queue(headless::CloseBox());
  backend.Run();
  EXPECT_TRUE(forms::isLoaded<Guarded>());

  forms::get<Parent>().Show();
  // A numbered file open at End, to show that End closes it too.
  ASSERT_TRUE(files::OpenOutput(3, "OPEN.TXT").ok());
  // Clears the "unload" note from the close box above.
  Log().clear();
  // End throws ProgramEnd, after unloading every window without Form_Unload and closing open
  // numbered files.
  EXPECT_THROW(forms::End(), forms::ProgramEnd);
  EXPECT_TRUE(Log().empty());  // End runs no Unload
  EXPECT_FALSE(forms::isLoaded<Guarded>());
  EXPECT_FALSE(forms::isLoaded<Parent>());
  EXPECT_EQ(forms::ActiveWindow(), nullptr);
  EXPECT_FALSE(files::IsOpen(3));
}

class Sized : public forms::Form {
 public:
  Sized() : Form("Sized") {}

 protected:
  // Placement in Load sets the size before the first Show, which raises no Resize.
  void Form_Load() override { forms::Place(*this, forms::Placement::Full); }
  void Form_Resize() override { Note("resize " + std::to_string(Width()) + "x" + std::to_string(Height())); }
};

TEST_F(Windows, ResizeOnFirstShowAndWhenTheSizeOrStateChanges) {
  auto& window = forms::get<Sized>();
  EXPECT_TRUE(Log().empty());  // placed in Load, before it is shown
  window.Show();
  // Show gives the first Resize; the move keeps the size and gives none; the width and the
  // maximized state each give one; the height set while hidden and the Show after it give none, so
  // three notes in all.
  window.Move(100, 100, 9500, 6675);  // moved, same size
  window.SetWidth(9000);
  window.SetWindowState(forms::vbMaximized);
  window.Hide();
  window.SetHeight(5000);
  window.Show();
  EXPECT_EQ(Log(), (std::vector<std::string>{"resize 9500x6675", "resize 9000x6675", "resize 9000x6675"}));
}

TEST_F(Windows, AModalWindowNobodyExpectedFailsWithWhatItWas) {
  // The caption set here shows up in the Unexpected message next to the class name.
  forms::get<Child>().SetCaption("Kind");
  try {
    forms::get<Child>().Show(forms::vbModal);
    FAIL() << "a modal window without steps must fail";
  } catch (const headless::Unexpected& e) {
    EXPECT_NE(std::string(e.what()).find("Child \"Kind\""), std::string::npos) << e.what();
  }
}

}  // namespace
