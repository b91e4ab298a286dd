// The note entity classes, for the store's conversions between notes and records.
#pragma once

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteBase.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteHandDrawLine.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNotePictrue.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>
