// The texts the viewer's window shows.
#pragma once

namespace window_texts {

// Being inline constexpr, each pointer is one object shared by all sources that include this
// header, so it can be defined here without duplicate symbols at link time.
inline constexpr const char* kTitle = "bvviewer";
inline constexpr const char* kNewDrawing = "new drawing";
// In Qt menu texts the ampersand marks the mnemonic and isn't drawn: "&File" shows as File and
// opens with Alt+F. A literal ampersand needs "&&".
inline constexpr const char* kFileMenu = "&File";
inline constexpr const char* kNew = "&New";
inline constexpr const char* kOpen = "&Open...";
inline constexpr const char* kSave = "&Save";
// The mnemonic is A because "&Save" already takes S; two entries with one letter in the same menu
// would make the key ambiguous.
inline constexpr const char* kSaveAs = "Save &As...";
inline constexpr const char* kClose = "&Close";
inline constexpr const char* kQuit = "&Quit";
inline constexpr const char* kEditMenu = "&Edit";
inline constexpr const char* kUndo = "&Undo";
inline constexpr const char* kRedo = "&Redo";
inline constexpr const char* kDelete = "&Delete";
inline constexpr const char* kSelectAll = "Select &All";
inline constexpr const char* kViewMenu = "&View";
inline constexpr const char* kDarkBackground = "&Dark Background";
inline constexpr const char* kOpenCaption = "Open drawing";
inline constexpr const char* kSaveCaption = "Save drawing as";
// Qt splits this at ";;" into separate filters and reads the space-separated patterns inside the
// parentheses, so the first entry matches both *.dwg and *.dxf.
inline constexpr const char* kDrawingFilter =
    "Drawings (*.dwg *.dxf);;DXF drawings (*.dxf);;All files (*)";
inline constexpr const char* kReady = "Ready";
inline constexpr const char* kCommandBusy =
    "A command is in progress: end it first (Escape), then use the File menu.";
// Differs from kCommandBusy only in the menu it names, so a change to the wording belongs in both.
inline constexpr const char* kCommandBusyForEdit =
    "A command is in progress: end it first (Escape), then use the Edit menu.";
inline constexpr const char* kNotePanelTitle = "Note properties";
inline constexpr const char* kLinetype = "Linetype";
inline constexpr const char* kLineWeight = "Line weight";
inline constexpr const char* kColor = "Colour";
inline constexpr const char* kBackground = "Background";
inline constexpr const char* kBackgroundColor = "Background colour";
inline constexpr const char* kTextColor = "Text colour";
inline constexpr const char* kSaveChangesTitle = "Save changes";
inline constexpr const char* kExportMenu = "&Export";
inline constexpr const char* kExportPdf = "&PDF...";
inline constexpr const char* kExportCsv = "&Notes List (CSV)...";
inline constexpr const char* kImportReview = "&Import Review from PDF...";
inline constexpr const char* kExportPdfCaption = "Export the layout as PDF";
inline constexpr const char* kExportCsvCaption = "Export the notes list as CSV";
inline constexpr const char* kImportReviewCaption = "Import the review from a PDF";
// The second filter keeps files without the .pdf extension selectable.
inline constexpr const char* kPdfFilter = "PDF files (*.pdf);;All files (*)";
inline constexpr const char* kCsvFilter = "CSV files (*.csv);;All files (*)";

}  // namespace window_texts
