// Exporting the drawing's notes list as CSV.
#pragma once

#include <review/ReviewExchange.h>

[[nodiscard]] ReviewExchangeOutcome exportNotesList(BvDbDatabase& database, const std::string& path,
                                                    const std::string& shownName);
