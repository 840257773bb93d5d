#pragma once
// A user who confirms every question and acknowledges every message, for
// runs in which failures come wherever they are injected; the messages other
// than questions are kept. A window shown modally is closed again at once,
// as by a user who only reads it (a report in the viewer).
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/forms/MsgBox.h"
#include "platform/headless/HeadlessBackend.h"

namespace testsupport {

class Bevestiger : public headless::HeadlessBackend {
 public:
  int MessageBox(const std::string& text, int style) override {
    if ((style & 0x70) != forms::vbQuestion) meldingen.push_back(text);
    return forms::MessageButtons(style).front();
  }
  void RunModal(forms::Form& form) override {
    if (form.Loaded()) forms::Unload(form);
  }
  std::vector<std::string> meldingen;
};

}  // namespace testsupport
