#pragma once
// The backend that plays the user in tests: it answers from queues that the
// test fills and records everything it was shown. Nothing is answered by
// default: an interaction nobody expected ends the run with what it was.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/Backend.h"

namespace headless {

struct Unexpected : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ShownMessage {
  std::string text;
  int style = 0;
};

class HeadlessBackend : public forms::Backend {
 public:
  // Queues the answer (forms::vbOK, vbYes, ...) to the next message box.
  void AnswerMessage(int answer);

  int MessageBox(const std::string& text, int style) override;

  const std::vector<ShownMessage>& Messages() const { return messages_; }
  void ClearRecords();
  // True when every queued answer has been used.
  bool AllAnswersUsed() const { return answers_.empty(); }

 private:
  std::deque<int> answers_;
  std::vector<ShownMessage> messages_;
};

}  // namespace headless
