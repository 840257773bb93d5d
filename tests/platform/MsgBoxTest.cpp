#include <gtest/gtest.h>

#include "platform/forms/MsgBox.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

TEST(HeadlessMessageBox, RecordsAndAnswersFromTheQueue) {
  headless::HeadlessBackend backend;
  forms::SetBackend(&backend);
  backend.AnswerMessage(forms::vbNo);
  EXPECT_EQ(forms::MsgBox("Opbouw Afbreken ?", 36), forms::vbNo);
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Opbouw Afbreken ?");
  EXPECT_EQ(backend.Messages()[0].style, 36);
  EXPECT_TRUE(backend.AllAnswersUsed());

  try {
    forms::MsgBox("Bestand niet gevonden", 48);
    FAIL() << "an unexpected message box must end the run";
  } catch (const headless::Unexpected& e) {
    EXPECT_NE(std::string(e.what()).find("Bestand niet gevonden"), std::string::npos);
  }
  forms::SetBackend(nullptr);
}

}  // namespace
