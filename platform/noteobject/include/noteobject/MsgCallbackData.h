// g_stuMsgCallbackData: state that the note module's message filtering shares with the kernel.
#pragma once

#include <noteobject/NoteObjectExport.h>

#include <cstdint>

struct QXNoteMsgCallbackData {
  // 1 once the user has hidden every note with the kernel's hide command; 0 at load.
  std::uint8_t notesHiddenByCommand = 0;
};

extern QXNOTEOBJECT_API QXNoteMsgCallbackData g_stuMsgCallbackData;
