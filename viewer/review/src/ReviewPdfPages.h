// The pages Qt's PDF writer draws for an export: the drawing without its notes, then each note
// alone at the same place, whose page becomes that note's appearance.
#pragma once

#include "PdfPageView.h"

#include <bvad/BvDbObjectId.h>

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

class BvDbDatabase;

struct ReviewPdfPages {
  QByteArray pdf;
  PdfPageView view;
};

// Draws the current layout of database on one page (A3, turned to the frame's shape), then
// one page per note of notes; none, with error, when the writer fails.
[[nodiscard]] std::optional<ReviewPdfPages>
drawReviewPdfPages(BvDbDatabase& database, const std::vector<BvDbObjectId>& notes,
                   std::string& error);
