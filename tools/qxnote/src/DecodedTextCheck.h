// Checking a decoded data file's text without building its document.
#pragma once

#include <store/datafile/DataReadStatus.h>

#include <string>

// The verdict ParseDataDocument gives the same text (kOk, kNotJson or kNotNoteArray). Strict
// JSON, which is what the store writes, is checked by nlohmann-json's event parser, which keeps
// nothing; any other text (comments, the store reader's leniencies, its nesting and number
// limits) goes to the store's own parse, whose verdict is then the answer.
[[nodiscard]] DataReadStatus CheckDecodedText(const std::string& text);
