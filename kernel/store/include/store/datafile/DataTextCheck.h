// Checking a data file's text without building its document.
#pragma once

#include <store/datafile/DataReadStatus.h>

#include <string>

// The verdict ParseDataDocument gives the same text (kOk, kNotJson or kNotNoteArray), reached
// in one pass that keeps nothing: the grammar, limits and leniencies of the JSON reader the
// store parses with, followed by the check that the root is an array of objects.
[[nodiscard]] DataReadStatus CheckDataText(const std::string& text);
