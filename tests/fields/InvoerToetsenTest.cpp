// The key filter of the entry fields: every rule, with and without
// modifiers, in each kind of field.
#include <gtest/gtest.h>

#include <string>

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/forms/Keys.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using namespace forms;

constexpr int16_t kAlleVelden = -1;
constexpr int16_t kShift = vbShiftMask, kCtrl = vbCtrlMask, kAlt = vbAltMask;

class InvoerToetsen : public ::testing::Test {
 protected:
  void SetUp() override {
    HM() = Hoofdmodule{};
    HM().DatumSep = ".";
    HM().FToetsTeksten[3] = "Amsterdam";
    HM().FToetsTeksten[8] = "Zie akte";
    HM().FToetsTeksten[9] = "negen";
    HM().FToetsTeksten[10] = "tien";
    forms::SetBackend(&backend);
  }
  void TearDown() override { forms::SetBackend(nullptr); }
  headless::HeadlessBackend backend;  // a message box would fail the test
};

TEST_F(InvoerToetsen, EveryRuleInEveryKindOfField) {
  struct Geval {
    int16_t key;
    int16_t shift;
    int16_t veld;  // kAlleVelden: the same in every kind of field
    int16_t keyNa;
    const char* tekstNa;
    int16_t actie;
  } gevallen[] = {
      // Escape, NumLock, Insert, End, separator and Enter hold whatever is held.
      {vbKeyEscape, 0, kAlleVelden, vbKeyEscape, "oud", kActieAnnuleren},
      {vbKeyEscape, kShift | kCtrl, kAlleVelden, vbKeyEscape, "oud", kActieAnnuleren},
      {vbKeyNumlock, 0, kAlleVelden, vbKeyNumlock, "oud", kActieNegeren},
      {vbKeyInsert, kCtrl, kAlleVelden, vbKeyInsert, "oud", kActieNegeren},
      {vbKeyEnd, kShift, kAlleVelden, vbKeyEnd, "oud", kActieNegeren},
      {vbKeySeparator, 0, kAlleVelden, vbKeyReturn, "oud", kActieBevestigen},
      {vbKeySeparator, kAlt, kAlleVelden, vbKeyReturn, "oud", kActieBevestigen},
      {vbKeyReturn, 0, kAlleVelden, vbKeyReturn, "oud", kActieBevestigen},
      {vbKeyReturn, kShift, kAlleVelden, vbKeyReturn, "oud", kActieBevestigen},
      // The keypad types digits, with a modifier too (and then no function text).
      {vbKeyNumpad0 + 7, 0, kAlleVelden, vbKey0 + 7, "oud", kActieGeen},
      {vbKeyNumpad0, kShift, kAlleVelden, vbKey0, "oud", kActieGeen},
      {vbKeyNumpad0 + 9, kCtrl, kAlleVelden, vbKey0 + 9, "oud", kActieGeen},
      // F1..F8 with a modifier: the whole text becomes the function text, if any.
      {vbKeyF3, kShift, kAlleVelden, vbKeyF3, "Amsterdam", kActieGeen},
      {vbKeyF3, kCtrl, kAlleVelden, vbKeyF3, "Amsterdam", kActieGeen},
      {vbKeyF3, kAlt, kAlleVelden, vbKeyF3, "Amsterdam", kActieGeen},
      {vbKeyF8, kShift | kAlt, kAlleVelden, vbKeyF8, "Zie akte", kActieGeen},
      {vbKeyF1, kShift, kAlleVelden, vbKeyF1, "oud", kActieGeen},
      {vbKeyF2, kCtrl, kAlleVelden, vbKeyF2, "oud", kActieGeen},
      // F9..F12 with a modifier do nothing; their texts are never used.
      {vbKeyF9, kShift, kAlleVelden, vbKeyF9, "oud", kActieGeen},
      {vbKeyF10, kShift, kAlleVelden, vbKeyF10, "oud", kActieGeen},
      {vbKeyF11, kCtrl, kAlleVelden, vbKeyF11, "oud", kActieGeen},
      {vbKeyF12, kAlt, kAlleVelden, vbKeyF12, "oud", kActieGeen},
      // Without a modifier F1 and F3..F8 do nothing; F10 cancels as Escape.
      {vbKeyF1, 0, kAlleVelden, vbKeyF1, "oud", kActieGeen},
      {vbKeyF3, 0, kAlleVelden, vbKeyF3, "oud", kActieGeen},
      {vbKeyF8, 0, kAlleVelden, vbKeyF8, "oud", kActieGeen},
      {vbKeyF10, 0, kAlleVelden, vbKeyEscape, "oud", kActieAnnuleren},
      {vbKeyF11, 0, kAlleVelden, vbKeyF11, "oud", kActieGeen},
      {vbKeyA, kShift, kAlleVelden, vbKeyA, "oud", kActieGeen},
      {vbKey0 + 5, 0, kAlleVelden, vbKey0 + 5, "oud", kActieGeen},
      // F9: the empty date template in a date field, an empty text elsewhere.
      {vbKeyF9, 0, kDatumVeld, vbKeyF9, "  .  .    ", kActieGeen},
      {vbKeyF9, 0, kTekstVeld, vbKeyF9, "", kActieGeen},
      {vbKeyF9, 0, kPersoonNrVeld, vbKeyF9, "", kActieGeen},
      // F2 opens the picker only in a person-number field.
      {vbKeyF2, 0, kTekstVeld, vbKeyF2, "oud", kActieGeen},
      {vbKeyF2, 0, kDatumVeld, vbKeyF2, "oud", kActieGeen},
  };
  for (const Geval& g : gevallen) {
    for (int16_t veld : {kTekstVeld, kDatumVeld, kPersoonNrVeld}) {
      if (g.veld != kAlleVelden && g.veld != veld) continue;
      int16_t key = g.key;
      std::string tekst = "oud";
      int16_t actie = 99;
      VerwerkToets(key, tekst, actie, g.shift, veld);
      std::string wat =
          "key " + std::to_string(g.key) + " shift " + std::to_string(g.shift) + " field " + std::to_string(veld);
      EXPECT_EQ(key, g.keyNa) << wat;
      EXPECT_EQ(tekst, g.tekstNa) << wat;
      EXPECT_EQ(actie, g.actie) << wat;
    }
  }
  EXPECT_TRUE(backend.Messages().empty());
}

TEST_F(InvoerToetsen, FunctieToetsTekstGivesOnlyF1ToF8) {
  struct Geval {
    int16_t key;
    const char* tekst;
  } gevallen[] = {{vbKeyF1, ""},       {vbKeyF3, "Amsterdam"}, {vbKeyF8, "Zie akte"},
                  {vbKeyF9, "blijft"}, {vbKeyF10, "blijft"},   {vbKeyA, "blijft"}};
  for (const Geval& g : gevallen) {
    std::string tekst = "blijft";
    FunctieToetsTekst(g.key, tekst);
    EXPECT_EQ(tekst, g.tekst) << g.key;
  }
}

}  // namespace
