// Message boxes answered from a queue in tests.
#include "MessageAnswers.h"

#include <bvad/BvUtf8.h>

void PrintTo(const ShownMessageBox& box, std::ostream* out) {
  *out << "[" << bvToUtf8(box.title) << "] " << bvToUtf8(box.text)
       << (box.buttons == BvUiMessageButtons::Ok ? " (OK)" : " (OK, Cancel)");
}

BvUiMessageAnswer MessageAnswers::nextMessageAnswer() {
  ++asked;
  // The question is counted before this check, so asked can exceed the number of answers queued; a
  // question past the end of the queue gets None.
  if (answers.empty())
    return BvUiMessageAnswer::None;
  const BvUiMessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}
