// The layer every note lies on when the drawing has it.
#pragma once

inline constexpr const wchar_t* kQXNoteLayerName =
    L"BrevaGlancer4.2-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-note-layer-QXNoteLayer";
