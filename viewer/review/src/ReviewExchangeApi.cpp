// The library's one entry: the table of what it does, each entry guarded so that nothing it
// throws (qpdf, Qt, the standard library) crosses into the viewer and ends its session.
#include <review/ReviewExchange.h>

#include "NotesListExport.h"
#include "ReviewPdfExport.h"
#include "ReviewPdfImport.h"

#include <exception>

namespace {

template <typename Exchange>
ReviewExchangeOutcome guarded(const std::string& failedLine, Exchange exchange) noexcept {
  try {
    return exchange();
  } catch (const std::exception& failure) {
    return {false, failedLine + ": " + failure.what()};
  } catch (...) {
    return {false, failedLine};
  }
}

ReviewExchangeOutcome exportPdf(BvDbDatabase& database, const std::string& path,
                                const std::string& shownName, const std::string& layout) {
  return guarded("cannot export the PDF " + shownName,
                 [&] { return exportReviewPdf(database, path, shownName, layout); });
}

ReviewExchangeOutcome importPdf(BvDbDatabase& database, const std::string& path,
                                const std::string& shownName) {
  return guarded("cannot import the review of " + shownName,
                 [&] { return importReviewPdf(database, path, shownName); });
}

ReviewExchangeOutcome exportCsv(BvDbDatabase& database, const std::string& path,
                                const std::string& shownName) {
  return guarded("cannot export the notes list " + shownName,
                 [&] { return exportNotesList(database, path, shownName); });
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const ReviewExchangeApi* bvreviewExchangeApi() {
  static const ReviewExchangeApi api{&exportPdf, &importPdf, &exportCsv};
  return &api;
}
