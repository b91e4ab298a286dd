// Checking the exchange directives' words and running them through the exchange library.
#include "ScriptReviewExchange.h"

#include "ReviewExchangeLibrary.h"
#include "ScriptReader.h"
#include "ScriptSyntax.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvEdView.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

// The checks run from the words to the editor's state, and the library is asked for only once they
// have all passed. A refusal comes back as wrongLine for the caller to report; once the library is
// involved, its line is printed here and only failed is returned.
ReviewExchangeLine runReviewExchangeDirective(std::string_view name, std::string_view argument,
                                              const ScriptReader& reader) {
  const std::string directive(name);
  const bool exporting = name == "@export";
  const auto [format, rest] = script::splitWord(argument);
  // FILE ends at the first blank but the layout is all that follows: "pdf a.pdf Sheet 1" gives
  // "a.pdf" and "Sheet 1".
  const auto [file, layout] = script::splitWord(rest);
  const bool known = format == "pdf" || (exporting && format == "csv");
  const bool takesLayout = exporting && format == "pdf";
  // Words left over after FILE are refused unless this is a pdf export, the one form with a
  // layout.
  if (!known || file.empty() || (!takesLayout && !layout.empty()))
    return {directive +
            (exporting ? ": expected pdf FILE [LAYOUT] or csv FILE" : ": expected pdf FILE")};
  if (!bvIsValidUtf8(argument))
    return {directive + ": FILE is not valid UTF-8"};
  // A running command holds its drawing locked.
  if (!BvEdView::current().commandNames().empty())
    return {directive + ": a command is in progress (end it first, e.g. with @esc)"};
  BvApDocument* current = bvDocManagerPtr()->curDocument();
  if (current == nullptr)
    return {directive + ": no drawing is open"};
  std::string error;
  const ReviewExchangeApi* exchange = reviewExchange(error);
  // The reason is already printed, so wrongLine stays empty and only the failure is passed on.
  if (exchange == nullptr) {
    bvTranscriptLine(error);
    return {{}, true};
  }
  const std::string path = reader.resolve(std::string(file));
  const std::string shown(file);
  const ReviewExchangeOutcome outcome =
      !exporting ? exchange->importPdf(*current->database(), path, shown)
      : format == "csv"
          ? exchange->exportCsv(*current->database(), path, shown)
          : exchange->exportPdf(*current->database(), path, shown, std::string(layout));
  bvTranscriptLine(outcome.line);
  return {{}, !outcome.succeeded};
}
