// The text edit dialog with a long text: opening it on a note's text, one key press (Return,
// which inserts a line break, two characters) and OK, for 6 554 and 65 536 characters after the
// key press. Two texts: one run of letters without a blank (a pasted address or hash, the
// hardest text to wrap) and words.
#include "BenchFiles.h"
#include "RecordingReporter.h"

#include <dialogs/ModuleDialogTemplates.h>
#include <dialogs/NoteTextEditing.h>
#include <host/ModuleResourceScope.h>

#include <noteobject/QXNoteText.h>

#include <bvad/BvUiAutomation.h>
#include <bvad/BvUiResource.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>

namespace {

// The lengths before the key press.
constexpr int kShortLength = 6554 - 2;
constexpr int kLongLength = 65536 - 2;

// Answers the dialog with one Return and OK.
class KeyThenOk : public BvUiAutomation {
public:
  void rewind() { actions_ = {"key return", "button 1"}; }
  BvUiMessageAnswer nextMessageAnswer() override { return BvUiMessageAnswer::Ok; }
  std::optional<BvUiDialogAction> nextDialogAction() override {
    if (actions_.empty())
      return std::nullopt;
    const BvUiDialogActionParse parsed = bvuiParseDialogAction(actions_.front());
    actions_.pop_front();
    return parsed.action;
  }

private:
  std::deque<std::string> actions_;
};

KeyThenOk g_automation;

BvString textOf(int length, bool words) {
  const std::wstring pattern = words ? L"도면 검토 의견 wall thickness " : L"abcdefghij0123456789";
  BvString text;
  while (static_cast<int>(text.size()) < length)
    text += pattern;
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void BM_TextDialog(benchmark::State& state) {
  QXNoteText note;
  const BvString text = textOf(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    note.SetText(text);
    g_automation.rewind();
    if (!EditNoteText(&note))
      state.SkipWithError("the dialog did not confirm");
  }
}

BENCHMARK(BM_TextDialog)
    ->Args({kShortLength, 0})
    ->Args({kLongLength, 0})
    ->Args({kShortLength, 1})
    ->Args({kLongLength, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string folder = MakeBenchFolder("text-dialog-bench");
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);

  static int resources = 0;
  const auto handle = reinterpret_cast<HINSTANCE>(&resources);
  bvuiRegisterResources(handle, ModuleDialogTemplates());
  SetModuleResourceHandle(handle);
  bvuiSetAutomation(&g_automation);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bvuiSetAutomation(nullptr);
  const auto time = [&reporter](int length, int words) {
    return reporter.realTimes["BM_TextDialog/" + std::to_string(length) + "/" +
                              std::to_string(words) + "/iterations:3"];
  };
  if (time(kShortLength, 0) > 0 && time(kShortLength, 1) > 0) {
    std::printf("ratio text_dialog_10x %.2f\n", time(kLongLength, 0) / time(kShortLength, 0));
    std::printf("ratio text_dialog_10x_words %.2f\n", time(kLongLength, 1) / time(kShortLength, 1));
  }
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}
