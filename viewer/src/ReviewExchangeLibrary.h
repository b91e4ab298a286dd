// The review exchange library (PDF and CSV export, the PDF review import), opened from the
// module folder the first time it is used, so that it shares the loaded note module.
#pragma once

#include <review/ReviewExchange.h>

#include <string>

// The folder the modules were loaded from.
void setReviewExchangeFolder(const std::string& moduleFolder);
// The library's functions; null, with one line in error, when it cannot be opened.
[[nodiscard]] const ReviewExchangeApi* reviewExchange(std::string& error);
// Closes the library, before the modules are unloaded.
void closeReviewExchange();
