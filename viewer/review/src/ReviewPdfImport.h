// Taking a PDF reader's replies and review states back into the notes' threads.
#pragma once

#include <review/ReviewExchange.h>

[[nodiscard]] ReviewExchangeOutcome importReviewPdf(BvDbDatabase& database, const std::string& path,
                                                    const std::string& shownName);
