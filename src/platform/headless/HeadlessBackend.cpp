#include "platform/headless/HeadlessBackend.h"

namespace headless {

void HeadlessBackend::AnswerMessage(int answer) { answers_.push_back(answer); }

int HeadlessBackend::MessageBox(const std::string& text, int style) {
  messages_.push_back({text, style});
  if (answers_.empty()) {
    throw Unexpected("unexpected message box (style " + std::to_string(style) + "): " + text);
  }
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void HeadlessBackend::ClearRecords() { messages_.clear(); }

}  // namespace headless
