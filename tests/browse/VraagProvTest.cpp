/*
 * Runs the place lookup's province-code prompt from queued headless steps and checks the
 * two-character code that VraagProvincie leaves in HM().ProvCode. Each case resets the shared
 * place name and code and queues its typing, keys and clicks. It then calls VraagProvincie, which
 * shows the prompt modally and returns once the steps have closed it. In every case the result is
 * exactly two characters: Escape keeps the typed code, F10 restores the blank one, and the form is
 * unloaded afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "browse/VraagProv.h"
#include "platform/headless/Steps.h"
#include "records/VraagProvincie.h"
#include "support/ProgramFixture.h"

namespace {

// The prompt as the place lookup shows it.
class VraagProvTest : public testsupport::ProgramTest {};

TEST_F(VraagProvTest, AnswersExactlyTwoCharacters) {
  struct Case {
    const char* name;
    std::vector<headless::Step> steps;
    const char* code;
  } cases[] = {
      {"untouched box", {headless::Key(forms::vbKeyReturn)}, "  "},
      {"one lower-case letter", {headless::Type("ProvCode", "a"), headless::Key(forms::vbKeyReturn)}, "a "},
      {"the box takes no third character",
       {headless::Type("ProvCode", "Gld"),
        headless::Check("what the box shows", [] { EXPECT_EQ(forms::get<VraagProv>().ProvCode.Text(), "Gl"); }),
        headless::Click("OKButton")},
       "Gl"},
      {"blanks are trimmed", {headless::Type("ProvCode", " G"), headless::Click("OKButton")}, "G "},
      {"Escape keeps the code", {headless::Type("ProvCode", "UT"), headless::Key(forms::vbKeyEscape)}, "UT"},
      {"F10 drops the code", {headless::Type("ProvCode", "UT"), headless::Key(forms::vbKeyF10)}, "  "},
  };
  for (auto& c : cases) {
    HM().ProvPlaatsNm = "  Kampen ";
    HM().ProvCode = "  ";
    backend.Queue(std::move(c.steps));
    VraagProvincie();
    EXPECT_EQ(HM().ProvCode, c.code) << c.name;
    // A step left in the queue would mean the prompt closed before the case's last key or click.
    EXPECT_TRUE(backend.AllStepsDone()) << c.name;
    EXPECT_FALSE(forms::isLoaded<VraagProv>()) << c.name;
  }
}

TEST_F(VraagProvTest, ShowsThePlaceAndTheCodeItWasGiven) {
  HM().ProvPlaatsNm = "  Kampen ";
  HM().ProvCode = "O";
  backend.Queue({headless::Check("caption, place and code",
                                 [] {
                                   EXPECT_EQ(headless::ActiveWindow().Caption(), "Invoer Plaats - Provinciecode");
                                   EXPECT_EQ(forms::get<VraagProv>().PltsLabel.Caption(), "Kampen");
                                   EXPECT_EQ(forms::get<VraagProv>().ProvCode.Text(), "O");
                                 }),
                 headless::Key(forms::vbKeyReturn)});
  VraagProvincie();
  // The one-letter code it was given comes back padded to two characters.
  EXPECT_EQ(HM().ProvCode, "O ");
}

}  // namespace
