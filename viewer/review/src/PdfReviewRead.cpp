// Reading the annotations of every page: the named ones that reply to nothing are the notes'
// own, each reply is followed up its in-reply-to chain to the note it belongs to.
#include "PdfReviewRead.h"

#include "ExportedDrawing.h"
#include "PdfDates.h"
#include "ReviewStates.h"

#include <bvad/BvUtf8.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <exception>
#include <set>

namespace {

using Handle = QPDFObjectHandle;

// A chain of replies longer than this (or a loop) is not followed further.
constexpr int kLongestReplyChain = 1000;

std::string textOf(Handle dictionary, const std::string& key) {
  if (!dictionary.isDictionary())
    return {};
  Handle value = dictionary.getKey(key);
  return value.isString() ? value.getUTF8Value() : std::string();
}

std::string timeOf(Handle annotation) {
  for (const char* key : {"/M", "/CreationDate"})
    if (const std::optional<std::string> time = reviewTimeOfPdfDate(textOf(annotation, key)))
      return *time;
  return {};
}

// The note's annotation a reply belongs to, or null when its chain reaches none.
Handle rootOf(Handle annotation) {
  std::set<QPDFObjGen> seen;
  for (int step = 0; step < kLongestReplyChain; ++step) {
    Handle parent = annotation.getKey("/IRT");
    if (!parent.isDictionary())
      return annotation;
    if (!seen.insert(parent.getObjGen()).second)
      break;
    annotation = parent;
  }
  return Handle::newNull();
}

void readAnnotation(Handle annotation, std::map<std::string, PdfNoteThread>& threads) {
  if (!annotation.isDictionary() || !annotation.getKey("/IRT").isDictionary())
    return;
  Handle root = rootOf(annotation);
  if (!root.isDictionary())
    return;
  const std::string noteId = textOf(root, "/NM");
  if (noteId.empty())
    return;
  PdfNoteThread& thread = threads[noteId];
  const std::string time = timeOf(annotation);
  if (annotation.getKey("/StateModel").isString()) {
    const std::optional<NoteReviewStatus> status =
        textOf(annotation, "/StateModel") == "Review"
            ? statusOfPdfReviewState(textOf(annotation, "/State"))
            : std::nullopt;
    if (status && (!thread.latestState || time >= thread.latestState->time))
      thread.latestState = PdfStateChange{*status, time};
    return;
  }
  // A reply without text (none, not a string, only blanks) is no comment, as no empty reply is.
  const std::string text = textOf(annotation, "/Contents");
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    return;
  thread.replies.push_back(
      {textOf(annotation, "/NM"), bvFromUtf8(textOf(annotation, "/T")), time, bvFromUtf8(text)});
}

}  // namespace

PdfReviewRead readPdfReview(const std::string& path) {
  PdfReviewRead read;
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    read.drawing = textOf(pdf.getTrailer().getKey("/Info"), kExportedDrawingKey);
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
      Handle annotations = page.getObjectHandle().getKey("/Annots");
      if (!annotations.isArray())
        continue;
      for (Handle annotation : annotations.getArrayAsVector()) {
        if (annotation.isDictionary() && !annotation.getKey("/IRT").isDictionary())
          if (const std::string noteId = textOf(annotation, "/NM"); !noteId.empty())
            read.threads[noteId];
        readAnnotation(annotation, read.threads);
      }
    }
  } catch (const std::exception& failure) {
    read.threads.clear();
    read.error = failure.what();
  }
  return read;
}
