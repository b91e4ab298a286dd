// The review exchange's actions of the File menu.
#include "ReviewExchangeMenu.h"

#include "FileCommands.h"
#include "ReviewExchangeLibrary.h"
#include "WindowTexts.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvEdView.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include <optional>

namespace {

// Runs the three exchanges between the current drawing and a PDF or CSV file from the File menu.
// Each menu action carries its Exchange value into runExchange, which checks that no command runs
// and a drawing is open, asks for the file, fetches the exchange library's table of functions and
// calls the one that matches. The same value picks the dialog's caption, filter and mode, so a new
// kind of exchange has to be handled in both functions.
enum class Exchange { ExportPdf, ExportCsv, ImportPdf };

// Asks for the file, starting in the drawing's folder, and for an export with the drawing's name
// (plan.dwg: plan.pdf, plan.csv).
std::optional<QString> askExchangeFile(QWidget& parent, Exchange exchange,
                                       const BvApDocument& document) {
  const bool importing = exchange == Exchange::ImportPdf;
  const bool csv = exchange == Exchange::ExportCsv;
  QFileDialog dialog(&parent,
                     QString::fromUtf8(importing ? window_texts::kImportReviewCaption
                                       : csv     ? window_texts::kExportCsvCaption
                                                 : window_texts::kExportPdfCaption),
                     QString(),
                     QString::fromUtf8(csv ? window_texts::kCsvFilter : window_texts::kPdfFilter));
  dialog.setObjectName(QStringLiteral("exchangeFileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(importing ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // An import must name a file that exists; an export typed without an ending gets one, so "plan"
  // becomes "plan.csv" or "plan.pdf".
  if (importing)
    dialog.setFileMode(QFileDialog::ExistingFile);
  else
    dialog.setDefaultSuffix(QString::fromUtf8(csv ? "csv" : "pdf"));
  // A drawing that has no file name yet leaves the dialog in its default folder with no name
  // proposed.
  if (const QFileInfo drawing(QString::fromStdString(bvToUtf8(document.fileName())));
      !drawing.fileName().isEmpty()) {
    dialog.setDirectory(drawing.absolutePath());
    // completeBaseName drops only the last ending: plan.v2.dwg proposes plan.v2.pdf.
    if (!importing)
      dialog.selectFile(drawing.completeBaseName() +
                        (csv ? QStringLiteral(".csv") : QStringLiteral(".pdf")));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().front();
}

void runExchange(QWidget& parent, Exchange exchange, const std::function<void()>& refresh) {
  // Checked before the dialog opens, so that nobody picks a file only to be refused.
  if (!BvEdView::current().commandNames().empty())
    return bvTranscriptLine(window_texts::kCommandBusy);
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  if (document == nullptr)
    return bvTranscriptLine(kNoDrawingOpen);
  const std::optional<QString> file = askExchangeFile(parent, exchange, *document);
  if (!file)
    return;
  std::string error;
  // Fetched only once a file is chosen; when there is no library, the text left in error is the
  // one line printed.
  const ReviewExchangeApi* api = reviewExchange(error);
  if (api == nullptr)
    return bvTranscriptLine(error);
  const std::string path = file->toStdString();
  // The library gets both the full path and the bare file name, for example /work/plan.pdf and
  // plan.pdf.
  const std::string shown = QFileInfo(*file).fileName().toStdString();
  BvDbDatabase& database = *document->database();
  const ReviewExchangeOutcome outcome =
      exchange == Exchange::ImportPdf   ? api->importPdf(database, path, shown)
      : exchange == Exchange::ExportCsv ? api->exportCsv(database, path, shown)
                                        : api->exportPdf(database, path, shown, {});
  bvTranscriptLine(outcome.line);
  // The exports leave the window as it is; only an import asks for a refresh.
  if (exchange == Exchange::ImportPdf)
    refresh();
}

}  // namespace

void AddReviewExchangeActions(QMenu& file, QWidget& parent, std::function<void()> refresh) {
  QMenu* exports = file.addMenu(QString::fromUtf8(window_texts::kExportMenu));
  exports->setObjectName(QStringLiteral("exportMenu"));
  const auto add = [&](QMenu& menu, const char* text, const char* name, Exchange exchange) {
    QAction* action = menu.addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromUtf8(name));
    // The lambda keeps its own copies of exchange and refresh, as it runs long after this function
    // returned; with parent as the context object, the connection ends when parent is destroyed.
    QObject::connect(action, &QAction::triggered, &parent,
                     [&parent, exchange, refresh] { runExchange(parent, exchange, refresh); });
  };
  add(*exports, window_texts::kExportPdf, "exportPdfAction", Exchange::ExportPdf);
  add(*exports, window_texts::kExportCsv, "exportCsvAction", Exchange::ExportCsv);
  add(file, window_texts::kImportReview, "importReviewAction", Exchange::ImportPdf);
}
