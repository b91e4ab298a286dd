// DataReadStatus: why a data file could not be read.
#pragma once

enum class DataReadStatus {
  kOk,
  kCannotOpen,       // missing or unreadable
  kNotARegularFile,  // a FIFO, a device or a socket (also through a link)
  kTooLarge,         // larger than the limit of MaxDataFileBytes()
  kTooShort,         // an encoded file shorter than its header
  kNoNoteService,    // the host's note service is absent
  kUndecodable,      // the note service refused the header or the body
  kNotJson,          // the text is no valid JSON
  kNotNoteArray,     // the root is no array, or an element is no object
};
