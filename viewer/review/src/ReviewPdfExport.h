// Exporting a layout of a drawing as a PDF whose notes are markup annotations.
#pragma once

#include <review/ReviewExchange.h>

[[nodiscard]] ReviewExchangeOutcome exportReviewPdf(BvDbDatabase& database, const std::string& path,
                                                    const std::string& shownName,
                                                    const std::string& layoutUtf8);
