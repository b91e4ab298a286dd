// The library's one entry: the table of what it does.
#include <review/ReviewExchange.h>

#include "NotesListExport.h"
#include "ReviewPdfExport.h"
#include "ReviewPdfImport.h"

extern "C" __attribute__((visibility("default"))) const ReviewExchangeApi* bvreviewExchangeApi() {
  static const ReviewExchangeApi api{&exportReviewPdf, &importReviewPdf, &exportNotesList};
  return &api;
}
