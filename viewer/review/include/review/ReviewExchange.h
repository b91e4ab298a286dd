// Sending a drawing's review out (a PDF with the notes as markup annotations, a CSV list of the
// notes) and taking a PDF reader's replies back. The library that does it links the note entity
// module and lives in the module folder beside it; the viewer opens it when it is first needed
// (ReviewExchangeLibrary.h), so that the note classes stay the one tree the module folder gives.
#pragma once

#include <string>

class BvDbDatabase;

// What an exchange did: whether it succeeded, and the one line that says so or why not.
struct ReviewExchangeOutcome {
  bool succeeded = false;
  std::string line;
};

struct ReviewExchangeApi {
  // Writes the layout of that name (the current one when empty) as a one-page PDF, each note
  // of it a markup annotation. shownName is the file's name in the line.
  ReviewExchangeOutcome (*exportPdf)(BvDbDatabase& database, const std::string& path,
                                     const std::string& shownName, const std::string& layoutUtf8);
  // Merges the replies and review states a PDF reader added to such a PDF into the notes'
  // threads, as one undo group.
  ReviewExchangeOutcome (*importPdf)(BvDbDatabase& database, const std::string& path,
                                     const std::string& shownName);
  // Writes the notes list, one row per note of the drawing.
  ReviewExchangeOutcome (*exportCsv)(BvDbDatabase& database, const std::string& path,
                                     const std::string& shownName);
};

// The one symbol the library exports.
inline constexpr const char* kReviewExchangeSymbol = "bvreviewExchangeApi";
inline constexpr const char* kReviewExchangeLibrary = "libbvreview.so";
extern "C" const ReviewExchangeApi* bvreviewExchangeApi();
