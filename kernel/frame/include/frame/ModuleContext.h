// What the module's command handlers, callbacks and entry point work with, handed to them by the
// frame instead of each reaching for it.
#pragma once

class NoteStore;

struct ModuleContext {
  // The process's one note store.
  NoteStore& store;
};
