// The mark of what QXNoteObject.qrx exports; everything else in the module stays hidden.
#pragma once

#define QXNOTEOBJECT_API __attribute__((visibility("default")))
