// The texts the reactors and the selection filter show.
#pragma once

namespace hook_texts {

inline constexpr const wchar_t* kNotesFirstTip =
    L"Since the first selection is an annotation object, subsequent selections will "
    L"automatically filter out entity objects and select only annotation objects.";
inline constexpr const wchar_t* kEntitiesFirstTip =
    L"Since the first selection is an entity object, subsequent selections will automatically "
    L"filter out the annotation object and select only the entity object.";
// "Do not show again".
inline constexpr const wchar_t* kDoNotShowAgain = L"다시 표시하지 않음";
inline constexpr const wchar_t* kNotSupportedForNotes = L"Annotation does not support this feature";

}  // namespace hook_texts
