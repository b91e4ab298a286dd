// The per-kind steps the table of note kinds refers to, defined beside the conversion each
// belongs to.
#pragma once

#include <store/record/NoteRecord.h>

#include <bvad/BvString.h>

#include <json/value.h>

class QXNoteBase;

namespace store_detail {

// Record to note (NoteFromRecord.cpp).
void ApplyLine(const NoteRecord& record, QXNoteBase& note);
void ApplyArrow(const NoteRecord& record, QXNoteBase& note);
void ApplyRect(const NoteRecord& record, QXNoteBase& note);      // ellipses included
void ApplyHandDraw(const NoteRecord& record, QXNoteBase& note);  // clouds included
void ApplyText(const NoteRecord& record, QXNoteBase& note);
void ApplyLeader(const NoteRecord& record, QXNoteBase& note);
void ApplyPicture(const NoteRecord& record, QXNoteBase& note);
void ApplyVoice(const NoteRecord& record, QXNoteBase& note);
void ApplyVideo(const NoteRecord& record, QXNoteBase& note);

// Note to record (NoteRecordFromNote.cpp).
void ReadLine(const QXNoteBase& note, NoteRecord& record);
void ReadArrow(const QXNoteBase& note, NoteRecord& record);
void ReadRect(const QXNoteBase& note, NoteRecord& record);
void ReadHandDraw(const QXNoteBase& note, NoteRecord& record);
void ReadText(const QXNoteBase& note, NoteRecord& record);
void ReadLeader(const QXNoteBase& note, NoteRecord& record);
void ReadPicture(const QXNoteBase& note, NoteRecord& record);
void ReadVoice(const QXNoteBase& note, NoteRecord& record);
void ReadVideo(const QXNoteBase& note, NoteRecord& record);

// Comparisons (RecordChanges.cpp).
bool SameLine(const NoteRecord& a, const NoteRecord& b);
bool SameArrow(const NoteRecord& a, const NoteRecord& b);
bool SameRect(const NoteRecord& a, const NoteRecord& b);
bool SameHandDraw(const NoteRecord& a, const NoteRecord& b);
bool SameText(const NoteRecord& a, const NoteRecord& b);
bool SameLeader(const NoteRecord& a, const NoteRecord& b);
bool SameMedia(const NoteRecord& a, const NoteRecord& b);

// The inner file arrays of media notes (RecordFromJson.cpp).
bool ReadPictureFiles(const Json::Value& files, const BvString& noteFolder, NoteRecord& record);
bool ReadVoiceFiles(const Json::Value& files, const BvString& noteFolder, NoteRecord& record);
bool ReadVideoFiles(const Json::Value& files, const BvString& noteFolder, NoteRecord& record);

}  // namespace store_detail
