// The five record-number prompts over the small test set: what they show,
// which numbers they refuse and accept, and what they answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/Steps.h"
#include "repair/VraagOpmRecord.h"
#include "repair/VraagPersRecord.h"
#include "repair/VraagPersVervolg.h"
#include "repair/VraagRecordNr.h"
#include "repair/VraagRelRecord.h"
#include "repair/VraagRelVervolg.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using testsupport::Melding;

// Tests the five record-number prompts from one table. Each Prompt row names a window, the texts
// it must show, the Hoofdmodule number it answers into, one number it refuses with the message for
// it and one number it accepts. vraag presets the answer to -7, queues the steps and shows the
// prompt modally. The value read back then tells whether the prompt answered with the typed number
// or 0 for an empty box, cancelled with -1, or never wrote, leaving -7. kLet is the message style
// of every refusal here.
constexpr int kLet = forms::vbExclamation;

struct Prompt {
  const char* naam;
  // A function rather than a reference, so each use asks forms::get again after earlier runs have
  // shown or unloaded the window.
  std::function<VraagRecordNr&()> venster;
  const char* titel;
  const char* labelNaam;
  const char* labelTekst;
  const char* prompt;
  // The number the prompt writes its answer into. Person prompts and relation prompts share PersNr
  // and RelNr with their continuation variants.
  int16_t Hoofdmodule::*antwoord;
  const char* geweigerd;  // a number of the file that the prompt refuses
  Melding melding;        // and why
  const char* goed;       // a number it accepts
};

// Adapts each window class to the shared VraagRecordNr base, so one table can hold all five.
template <class Window>
std::function<VraagRecordNr&()> Venster() {
  return []() -> VraagRecordNr& { return forms::get<Window>(); };
}

const std::vector<Prompt>& Prompts() {
  // Function-local static, built once on first use and shared by all tests.
  static const std::vector<Prompt> prompts = {
      {"VraagPersRecord",
       Venster<VraagPersRecord>(),
       "",
       "PersNrLabel",
       "Pers Nr:",
       "Geef het nummer van het Persoonsrecord",
       &Hoofdmodule::PersNr,
       "10",
       {"Record is een vervolgrecord", kLet},
       "12"},
      {"VraagRelRecord",
       Venster<VraagRelRecord>(),
       "",
       "RelNrLabel",
       "Rel Nr:",
       "Geef het nummer van het Relatierecord",
       &Hoofdmodule::RelNr,
       "4",
       {"Record is een vervolgrecord", kLet},
       "2"},
      {"VraagOpmRecord",
       Venster<VraagOpmRecord>(),
       "Corrigeren van een normaal Opmerkingenrecord",
       "OpmNrLabel",
       "Opm Nr:",
       "Geef het nummer van het Opmerkingenrecord",
       &Hoofdmodule::OpmNr,
       "4",
       {"Recordnummer bestaat niet", kLet},
       "3"},
      {"VraagPersVervolg",
       Venster<VraagPersVervolg>(),
       "Corrigeren van een vervolgrecord in het Persoonsbestand",
       "PersNrLabel",
       "Pers Nr:",
       "Geef het nummer van het vervolgrecord",
       &Hoofdmodule::PersNr,
       "9",
       {"Record is geen vervolgrecord", kLet},
       "10"},
      {"VraagRelVervolg",
       Venster<VraagRelVervolg>(),
       "Corrigeren van een vervolgrecord in het Relatiebestand",
       "PersNrLabel",
       "Rel Nr:",
       "Geef het nummer van het vervolgrecord",
       &Hoofdmodule::RelNr,
       "2",
       {"Record is geen vervolgrecord", kLet},
       "4"},
  };
  return prompts;
}

class VraagRecordNrTest : public testsupport::ProefSetTest {
 protected:
  // Shows the prompt modally with the steps; answers its answer variable,
  // which holds -7 before.
  int16_t vraag(const Prompt& p, std::vector<Step> stappen) {
    // No prompt answers -7, so a -7 still present afterwards means the prompt wrote nothing.
    HM().*p.antwoord = -7;
    backend.Queue(std::move(stappen));
    p.venster().Show(forms::vbModal);
    return HM().*p.antwoord;
  }
};

TEST_F(VraagRecordNrTest, EachPromptShowsItsTextsAndPlace) {
  for (const Prompt& p : Prompts()) {
    VraagRecordNr& venster = p.venster();
    EXPECT_EQ(venster.Name(), p.naam);
    EXPECT_EQ(venster.Caption(), p.titel) << p.naam;
    EXPECT_EQ(venster.NrLabel.Name(), p.labelNaam);
    EXPECT_EQ(venster.NrLabel.Caption(), p.labelTekst);
    EXPECT_EQ(venster.PromptTekst.Caption(), p.prompt);
    // Five characters hold any 16-bit record number but not every value, so longer numbers such as
    // 99999 still reach the checks.
    EXPECT_EQ(venster.RecordNr.MaxLength(), 5);
    EXPECT_TRUE(venster.BackButton.Cancel());
    EXPECT_FALSE(venster.OKButton.Default());
    EXPECT_EQ(venster.BackButton.Caption(), "&Terug");
    EXPECT_EQ(venster.OKButton.Caption(), "&OK");
    EXPECT_EQ((std::vector<int>{venster.Left(), venster.Top(), venster.Width(), venster.Height()}),
              (std::vector<int>{1050, 1100, 6800, 4550}));
    // Unloaded because the window was only fetched here, never shown and closed.
    forms::Unload(venster);
  }
}

TEST_F(VraagRecordNrTest, ARefusedNumberKeepsThePromptAndAGoodOneIsTheAnswer) {
  for (const Prompt& p : Prompts()) {
    // A single modal run with a refused number first and then the accepted one. The Answer
    // dismisses the refusal's message.
    int16_t antwoord = vraag(p, {Type("RecordNr", p.geweigerd), Click("OKButton"), Answer(forms::vbOK),
                                 Check("refused",
                                       [&] {
                                         EXPECT_EQ(headless::ActiveWindow().Name(), p.naam);
                                         EXPECT_TRUE(p.venster().RecordNr.HasFocus());
                                         // During the refusal the prompt is still the active
                                         // window, its box has the focus and the answer is
                                         // untouched.
                                         EXPECT_EQ(HM().*p.antwoord, -7) << p.naam;
                                       }),
                                 Type("RecordNr", p.goed), Click("OKButton")});
    EXPECT_EQ(antwoord, std::stoi(p.goed)) << p.naam;
    // Exactly one message per prompt, which also shows that meldingen() returns only what was
    // shown since the last call.
    EXPECT_EQ(meldingen(), std::vector<Melding>{p.melding}) << p.naam;
  }
}

TEST_F(VraagRecordNrTest, MessagesOfTheFieldCheck) {
  const Melding kNietNumeriek{"Recordnummer is niet numeriek", kLet};
  const Melding kBestaatNiet{"Recordnummer bestaat niet", kLet};
  struct Geval {
    const char* getypt;
    std::vector<Melding> meldingen;
  } gevallen[] = {{"1a2b", {kNietNumeriek, kNietNumeriek}},
                  {"-5", {kNietNumeriek, kBestaatNiet}},
                  {"1", {kBestaatNiet}},
                  {"0", {kBestaatNiet}},
                  {"99999", {kBestaatNiet}}};
  // The field check is exercised through the person prompt alone.
  const Prompt& p = Prompts()[0];
  for (const Geval& g : gevallen) {
    std::vector<Step> stappen = {Type("RecordNr", g.getypt), Key(forms::vbKeyTab)};
    // One Answer for each expected message: "1a2b" is refused twice as not numeric, and "-5" first
    // as not numeric and then as missing.
    for (size_t i = 0; i < g.meldingen.size(); ++i) stappen.push_back(Answer(forms::vbOK));
    stappen.push_back(Check("the focus back", [&] { EXPECT_TRUE(p.venster().RecordNr.HasFocus()); }));
    stappen.push_back(Key(forms::vbKeyEscape));
    // Escape after the refusals cancels, so every case answers -1.
    EXPECT_EQ(vraag(p, stappen), -1) << g.getypt;
    EXPECT_EQ(meldingen(), g.meldingen) << g.getypt;
  }
}

// OK pressed without leaving the box (from code, as the picker's own
// buttons could) checks again: a refused number, also one beyond 16 bits,
// closes nothing and writes nothing.
TEST_F(VraagRecordNrTest, OkChecksTheNumberAgain) {
  for (const Prompt& p : Prompts()) {
    for (const char* getypt : {"40000", p.geweigerd}) {
      // Press runs inside the Check, so its message appears before the next queued step. Its
      // answer must therefore be set in advance.
      backend.AnswerMessage(forms::vbOK);  // the message comes from within a check
      // Both 40000 and the prompt's refused number leave the prompt open and the answer at -7.
      // Emptying the box with a backspace then lets OK answer 0.
      int16_t antwoord =
          vraag(p, {Type("RecordNr", getypt), Check("OK from code", [&] { p.venster().OKButton.Press(); }),
                    Check("still open",
                          [&] {
                            EXPECT_TRUE(p.venster().Visible()) << p.naam;
                            EXPECT_EQ(HM().*p.antwoord, -7) << p.naam;
                          }),
                    Type("RecordNr", "\b"), Click("OKButton")});
      EXPECT_EQ(antwoord, 0) << p.naam << " " << getypt;
      // One message per attempt, the refusal from OK's own check.
      EXPECT_EQ(meldingen().size(), 1u);
    }
  }
}

TEST_F(VraagRecordNrTest, EnterChecksAndKeepsThePromptOpen) {
  for (const Prompt& p : Prompts()) {
    // Enter after a number typed with two leading spaces runs the check without closing the
    // prompt.
    int16_t antwoord = vraag(p, {Type("RecordNr", std::string("  ") + p.goed), Key(forms::vbKeyReturn),
                                 Check("checked",
                                       [&] {
                                         EXPECT_TRUE(p.venster().Visible());
                                         EXPECT_EQ(HM().*p.antwoord, 0) << p.naam;
                                         // The box now holds the number without its spaces, and
                                         // the answer already reads 0, not -7, before OK stores
                                         // the number.
                                         EXPECT_EQ(p.venster().RecordNr.Text(), p.goed);
                                       }),
                                 Click("OKButton")});
    EXPECT_EQ(antwoord, std::stoi(p.goed)) << p.naam;
    EXPECT_TRUE(meldingen().empty());
  }
}

TEST_F(VraagRecordNrTest, BackEscapeF10AndTheCloseBoxCancel) {
  for (const Prompt& p : Prompts()) {
    EXPECT_EQ(vraag(p, {Type("RecordNr", p.goed), Click("BackButton")}), -1) << p.naam;
    EXPECT_EQ(vraag(p, {Type("RecordNr", p.goed), Key(forms::vbKeyEscape)}), -1) << p.naam;
    EXPECT_EQ(vraag(p, {Type("RecordNr", p.goed), Key(forms::vbKeyF10)}), -1) << p.naam;
    // Closing the window cancels without checking: a refused number still gives -1 and no message.
    EXPECT_EQ(vraag(p, {Type("RecordNr", p.geweigerd), CloseBox()}), -1) << p.naam;
    EXPECT_EQ(vraag(p, {Click("OKButton")}), 0) << p.naam;  // an empty box answers 0
    EXPECT_TRUE(meldingen().empty());
    // After each cancel no window is left active.
    EXPECT_EQ(forms::ActiveWindow(), nullptr);
  }
}

TEST_F(VraagRecordNrTest, F2OpensThePickerInPersonNumberModeOnly) {
  const Prompt& rel = Prompts()[1];
  // On the relation prompt F2 opens the picker. Choosing its third person row puts that person's
  // number, 5, both into the box and into PersNr.
  int16_t antwoord = vraag(rel, {Key(forms::vbKeyF2), Click("RecordNrPrs(3)"),
                                 Check("the person's number",
                                       [&] {
                                         EXPECT_EQ(rel.venster().RecordNr.Text(), "5");
                                         EXPECT_EQ(HM().PersNr, 5);
                                       }),
                                 Click("OKButton")});
  EXPECT_EQ(antwoord, 5);

  const Prompt& relVervolg = Prompts()[4];
  // The relation continuation prompt opens no picker on F2, and F9 empties its box, so OK then
  // answers 0.
  antwoord = vraag(relVervolg, {Type("RecordNr", "4"), Key(forms::vbKeyF2),
                                Check("no picker",
                                      [&] {
                                        EXPECT_EQ(headless::ActiveWindow().Name(), "VraagRelVervolg");
                                        EXPECT_EQ(relVervolg.venster().RecordNr.Text(), "4");
                                      }),
                                Key(forms::vbKeyF9),
                                Check("F9 empties", [&] { EXPECT_EQ(relVervolg.venster().RecordNr.Text(), ""); }),
                                Click("OKButton")});
  EXPECT_EQ(antwoord, 0);
}

}  // namespace
