/*
 * Tests the headless message box apart from any window: a backend set with SetBackend records each
 * box's text and style and returns the answer queued for it, and a box nobody answered throws
 * Unexpected carrying its text. Each test sets the backend back to null at its end.
 */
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

// The default button is part of the style: the box keeps its buttons and
// icon, and the headless user answers it like any other.
TEST(HeadlessMessageBox, TheDefaultButtonChangesNeitherButtonsNorIcon) {
  // 4 plus 48 plus 256 makes 308; the default-button bits choose vbNo as the default and leave
  // buttons and icon as they are.
  const int vraag = forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2;
  EXPECT_EQ(forms::MessageButtons(vraag), (std::vector<int>{forms::vbYes, forms::vbNo}));
  EXPECT_EQ(forms::MessageIcon(vraag), forms::vbExclamation);
  EXPECT_EQ(forms::MessageDefault(vraag), forms::vbNo);

  headless::HeadlessBackend backend;
  forms::SetBackend(&backend);
  for (int answer : {forms::vbNo, forms::vbYes}) {
    backend.AnswerMessage(answer);
    EXPECT_EQ(forms::MsgBox("Vernietigen?", vraag), answer);
  }
  ASSERT_EQ(backend.Messages().size(), 2u);
  EXPECT_EQ(backend.Messages()[0].style, vraag);
  forms::SetBackend(nullptr);
}

}  // namespace
