// DataReadStatus: why a data file could not be read.
#pragma once

enum class DataReadStatus {
  kOk,
  kCannotOpen,     // missing or unreadable
  kTooShort,       // an encoded file shorter than its header
  kNoNoteService,  // the host's note service is absent
  kUndecodable,    // the note service refused the header or the body
  kNotJson,        // the text is no valid JSON
  kNotNoteArray,   // the root is no array, or an element is no object
};
