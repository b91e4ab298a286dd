// MediaFetchOutcome: what making a media note's files local came to.
#pragma once

struct [[nodiscard]] MediaFetchOutcome {
  enum class Kind {
    kLocal,      // every file the note needs is on disk
    kNotCached,  // the note is not among the current drawing's media records
    kFailed,     // a file could not be made local; the two flags say why, when they do
  };
  Kind kind = Kind::kLocal;
  bool keyMissing = false;   // a file without its key
  bool pathMissing = false;  // a file without its local path

  [[nodiscard]] bool failed() const { return kind == Kind::kFailed; }
  // True when the files are local.
  explicit operator bool() const { return kind == Kind::kLocal; }
};
