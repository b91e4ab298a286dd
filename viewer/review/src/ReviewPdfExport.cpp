// The export: Qt's PDF writer draws the pages, qpdf turns each note's page into the appearance
// of its annotations on the drawing's page, and the file is replaced in one step.
#include "ReviewPdfExport.h"

#include "AnnotationNames.h"
#include "ExportedDrawing.h"
#include "NoteAnnotations.h"
#include "ReviewPdfPages.h"
#include "SpaceNotes.h"

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvUtf8.h>

#include <noteobject/QXNoteBase.h>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QSaveFile>

#include <exception>
#include <map>

namespace {

// While it lives, the layout to export is current; the one that was comes back after.
class CurrentLayoutScope {
public:
  CurrentLayoutScope(BvDbDatabase& database, BvDbObjectId layoutId)
      : manager_(*bvdbHostApplicationServices()->layoutManager()),
        previous_(database.currentLayoutId()) {
    if (!layoutId.isNull() && layoutId != previous_)
      static_cast<void>(manager_.setCurrentLayoutId(layoutId));
  }
  ~CurrentLayoutScope() { static_cast<void>(manager_.setCurrentLayoutId(previous_)); }
  CurrentLayoutScope(const CurrentLayoutScope&) = delete;
  CurrentLayoutScope& operator=(const CurrentLayoutScope&) = delete;

private:
  BvDbLayoutManager& manager_;
  BvDbObjectId previous_;
};

// "N notes", and how many notes of the drawing the page leaves out (the model's notes too,
// which a paper layout's viewports show in the window but its page does not).
std::string exportedCount(std::size_t annotated, std::size_t elsewhere) {
  std::string text = std::to_string(annotated) + (annotated == 1 ? " note" : " notes");
  if (elsewhere == 1)
    text += "; 1 note of another layout is not on this page";
  else if (elsewhere > 1)
    text += "; " + std::to_string(elsewhere) + " notes of other layouts are not on this page";
  return text;
}

ReviewExchangeOutcome failed(const std::string& shownName, const std::string& reason) {
  return {false, "cannot export the PDF " + shownName + ": " + reason};
}

// Adds the notes' annotations to the first page and drops the pages that drew them.
std::shared_ptr<Buffer> annotatedPdf(const ReviewPdfPages& pages,
                                     const std::vector<BvDbObjectId>& notes,
                                     const std::map<BvDbObjectId, std::string>& names,
                                     const std::string& drawingName, std::size_t& annotated) {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processMemoryFile("export", pages.pdf.constData(),
                        static_cast<std::size_t>(pages.pdf.size()));
  QPDFPageDocumentHelper document(pdf);
  std::vector<QPDFPageObjectHelper> all = document.getAllPages();
  QPDFObjectHandle page = all.front().getObjectHandle();
  // Qt's writer flips its device's y about the page's height as it gives it in the media box.
  PdfPageView view = pages.view;
  view.pageHeight = all.front().getMediaBox().getArrayAsRectangle().ury;
  QPDFObjectHandle annotations = QPDFObjectHandle::newArray();
  for (std::size_t i = 0; i < notes.size() && i + 1 < all.size(); ++i) {
    BvDbObjectPointer<QXNoteBase> note(notes[i], BvDb::kForRead);
    const auto name = names.find(notes[i]);
    if (!note || name == names.end())
      continue;
    QPDFObjectHandle appearance = all[i + 1].getFormXObjectForPage();
    for (const QPDFObjectHandle& annotation :
         noteAnnotations(pdf, page, appearance, *note, name->second, view))
      annotations.appendItem(annotation);
    ++annotated;
  }
  for (std::size_t i = 1; i < all.size(); ++i)
    document.removePage(all[i]);
  page.replaceKey("/Annots", annotations);
  QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
  if (!info.isDictionary()) {
    info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    pdf.getTrailer().replaceKey("/Info", info);
  }
  info.replaceKey(kExportedDrawingKey, QPDFObjectHandle::newUnicodeString(drawingName));
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  writer.write();
  return writer.getBufferSharedPointer();
}

}  // namespace

ReviewExchangeOutcome exportReviewPdf(BvDbDatabase& database, const std::string& path,
                                      const std::string& shownName, const std::string& layoutUtf8) {
  BvDbObjectId layoutId;
  if (!layoutUtf8.empty()) {
    layoutId = bvdbHostApplicationServices()->layoutManager()->findLayoutNamed(
        bvFromUtf8(layoutUtf8).c_str(), &database);
    if (layoutId.isNull())
      return failed(shownName, "the drawing has no layout \"" + layoutUtf8 + "\"");
  }
  const CurrentLayoutScope layout(database, layoutId);
  if (database.currentSpaceId().isNull())
    return failed(shownName, "the drawing has no current layout");
  const std::vector<BvDbObjectId> notes = notesOfSpace(database.currentSpaceId());
  std::string error;
  const std::optional<ReviewPdfPages> pages = drawReviewPdfPages(database, notes, error);
  if (!pages)
    return failed(shownName, error);
  const std::map<BvDbObjectId, std::string> names = annotationNamesOfDrawing(database);
  std::shared_ptr<Buffer> pdf;
  std::size_t annotated = 0;
  try {
    pdf = annotatedPdf(*pages, notes, names, exportedDrawingName(database), annotated);
  } catch (const std::exception& failure) {
    return failed(shownName, failure.what());
  }
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(pdf->getBuffer()),
                 static_cast<qint64>(pdf->getSize())) != static_cast<qint64>(pdf->getSize()) ||
      !file.commit())
    return failed(shownName, file.errorString().toStdString());
  // Every note of the drawing has a name: those not on this page are the other layouts'.
  const std::size_t elsewhere = names.size() > notes.size() ? names.size() - notes.size() : 0;
  return {true, "exported " + shownName + " (" + exportedCount(annotated, elsewhere) + ")"};
}
