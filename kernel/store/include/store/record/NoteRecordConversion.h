// A note entity's properties as a record and back, and the records of a drawing's notes.
#pragma once

#include <store/record/NoteRecord.h>

#include <vector>

class BvDbDatabase;
class BvDbObjectId;
class QXNoteBase;

// Gives a note that is not in a database the record's properties.
void NoteFromRecord(const NoteRecord& record, QXNoteBase* note);

// The record of a note opened for read.
[[nodiscard]] NoteRecord RecordFromNote(const QXNoteBase* note);
// One record per note of database; true when there is one. With noteIds, the id of each
// record's note in the same order.
bool CollectNoteRecords(BvDbDatabase* database, std::vector<NoteRecord>& records,
                        std::vector<BvDbObjectId>* noteIds = nullptr);
