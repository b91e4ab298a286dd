// The kinds of note in one table: a row per note type with what the module's rooms need to
// know about it (its data-file name, its note class, how to make a new note of it, the panel
// categories a new note of it shows, whether it carries media files, which viewer a double-click
// on it opens and which of its files that viewer needs on this machine). Every choice that
// depends on the kind of a note looks it up here.
#pragma once

#include <notekind/NoteType.h>

#include <memory>
#include <span>
#include <string_view>

class BvRxClass;
class QXNoteBase;

// What a double-click on a note opens.
enum class NoteViewer {
  None,
  TextEdit,  // the note's text, through QXNEDITT
  Picture,
  Voice,
  Video,
};

// Which of a note's stored files its viewer needs on this machine, made local before it opens.
enum class ViewerFiles {
  None,
  Files,       // the note's files, fetched as they are stored
  Recordings,  // the note's files, fetched as recordings the player plays (the host converts)
  Covers,      // the covers of the note's clips; the viewer fetches a clip as it plays it
};

struct NoteKind {
  NoteType type;
  std::string_view jsonName;  // the "noteType" of the data file
  const BvRxClass* (*noteClass)();
  std::unique_ptr<QXNoteBase> (*newNote)();
  // CQxNotePropertyPanel::Category bits; 0 for a kind no jig creates.
  int panelCategories;
  bool media;
  NoteViewer viewer;
  ViewerFiles viewerFiles;
};

// The rows in the class test order: each class before the classes it derives from, so that the
// first row whose class a note is a kind of is the note's own.
[[nodiscard]] std::span<const NoteKind> NoteKinds();
// The row of a type; null for NoteTypeNone or any value outside the table.
[[nodiscard]] const NoteKind* FindNoteKind(NoteType type);
// The row of a note's class, tested in the table's order; null for a note of no known kind.
[[nodiscard]] const NoteKind* FindNoteKindOf(const QXNoteBase& note);
// The row of a runtime class (a note class or a class derived from one); null for any other.
[[nodiscard]] const NoteKind* FindNoteKindOfClass(const BvRxClass& objectClass);
