// A short human-readable summary of a note record, for listings.
#pragma once

#include <store/record/NoteRecord.h>

#include <string>

// Geometry, text or files of the record in a few words, as UTF-8.
std::string RecordSummary(const NoteRecord& record);
