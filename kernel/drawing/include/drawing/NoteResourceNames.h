// The fixed names of the drawing resources that notes are drawn with.
#pragma once

#include <noteobject/NoteLayer.h>

#include <array>

// The note module puts every note it appends on this layer.
inline constexpr const wchar_t* kNoteLayerName = kQXNoteLayerName;
inline constexpr const wchar_t* kNoteTextStyleName =
    L"BrevaGlancer4.2-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-note-textstyle-QXNoteTextStyle";

// The host's linetype file and the linetypes loaded from it into every drawing with notes.
inline constexpr const wchar_t* kNoteLinetypeFile = L"bvadiso.lin";
inline constexpr std::array<const wchar_t*, 3> kNoteLinetypeNames = {L"Continuous", L"DASHED",
                                                                     L"PHANTOM2"};
