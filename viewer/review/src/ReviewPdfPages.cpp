// Drawing the export's pages with the host's renderer on Qt's PDF writer.
#include "ReviewPdfPages.h"

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>

#include <noteobject/QXNoteBase.h>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
// Device units of the writer are PDF points, so line weights in pixels become points.
constexpr int kPointsPerInch = 72;
}  // namespace

// Draws the background first, then gives each note a page of its own through the same view, so a
// note's page lies exactly over the drawing. Page 0 is the drawing and page i + 1 belongs to
// notes[i]; the export pairs them by that index. The PDF bytes collect in the returned struct
// through the buffer.
std::optional<ReviewPdfPages> drawReviewPdfPages(BvDbDatabase& database,
                                                 const std::vector<BvDbObjectId>& notes,
                                                 std::string& error) {
  const BvDbExtents frame = bvgiSpaceFrame(database);
  // A square or invalid frame gives landscape.
  const bool tall = frame.isValid() && frame.maxPoint().y - frame.minPoint().y >
                                           frame.maxPoint().x - frame.minPoint().x;
  ReviewPdfPages pages;
  QBuffer buffer(&pages.pdf);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator(QStringLiteral("bvviewer"));
  writer.setResolution(kPointsPerInch);
  writer.setPageSize(QPageSize(QPageSize::A3));
  writer.setPageOrientation(tall ? QPageLayout::Portrait : QPageLayout::Landscape);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&writer)) {
    error = "the PDF writer cannot start";
    return std::nullopt;
  }
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // With no margins at 72 units per inch, the view is fitted to the full sheet, about 1191 by 842
  // in landscape.
  pages.view.screen = bvgiFitView(frame, writer.width(), writer.height());
  pages.view.pageHeight = writer.height();
  bvgiPaintSpace(painter, database, pages.view.screen, BvGiBackground::kLight, QXNoteBase::desc());
  for (const BvDbObjectId noteId : notes) {
    // The page is added even when the note cannot be opened, since a missing one would shift every
    // later note's appearance.
    writer.newPage();
    if (BvDbObjectPointer<BvDbEntity> note(noteId, BvDb::kForRead); note)
      bvgiPaintEntity(painter, *note, pages.view.screen, BvGiBackground::kLight);
  }
  // Ending the painter finishes the PDF, so it must come before the bytes are returned.
  painter.end();
  return pages;
}
