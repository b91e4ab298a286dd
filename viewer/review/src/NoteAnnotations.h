// A note as PDF markup annotations: its own (the shape's subtype, with the note's look as its
// appearance), a reply for each comment after the first, and its status as a review state.
#pragma once

#include "PdfPageView.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <string>
#include <string_view>
#include <vector>

class QXNoteBase;

// The unique name (/NM) of a reply: the note's annotation name (AnnotationNames.h), a slash, the
// comment's id; a reply a PDF reader wrote keeps its own name, which does not begin so.
[[nodiscard]] std::string replyName(std::string_view noteId, std::string_view commentId);
// The comment id a reply's name gives for that note: what follows "NAME/", else the whole name.
[[nodiscard]] std::string commentIdOfReplyName(std::string_view noteId, std::string_view name);

// The annotations of note on page, made indirect in pdf, the note's own first, named name.
// appearance is a form XObject in page coordinates that draws the note (its box becomes the
// annotation's).
[[nodiscard]] std::vector<QPDFObjectHandle>
noteAnnotations(QPDF& pdf, QPDFObjectHandle page, QPDFObjectHandle appearance,
                const QXNoteBase& note, const std::string& name, const PdfPageView& view);
