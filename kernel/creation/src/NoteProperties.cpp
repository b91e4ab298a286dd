// The panel scope and the properties a new note receives.
#include <creation/NoteProperties.h>

#include <notekind/NoteKinds.h>
#include <notekind/NoteLinetypes.h>
#include <notekind/NoteStyleOnNote.h>
#include <store/NoteStore.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/QxGlSystem.h>

namespace {

using Panel = CQxNotePropertyPanel;

Panel* notePropertyPanel() {
  CQxNoteService* service = bvNoteService();
  return service != nullptr ? &service->notePropertyPanel() : nullptr;
}

// The panel categories of a note type, from the table of note kinds.
int panelCategories(NoteType type) {
  const NoteKind* kind = FindNoteKind(type);
  return kind != nullptr ? kind->panelCategories : 0;
}

bool has(int categories, Panel::Category category) { return (categories & category) != 0; }

void showProperties(Panel& panel, int categories, const NoteStyle& style) {
  panel.SetCategories(categories);
  if (has(categories, Panel::kLinetype))
    (void)panel.SetLinetypeName(style.linetype);
  if (has(categories, Panel::kLineWeight))
    (void)panel.SetLineWeight(style.lineWeight);
  if (has(categories, Panel::kColor))
    (void)panel.SetColorIndex(style.color);
  // The background colour is shown even while the switch is off: the panel still holds the
  // colour of the type shown before, which the note would otherwise receive.
  if (has(categories, Panel::kBackground)) {
    panel.SetDrawBackground(style.drawBackground != 0);
    (void)panel.SetBackgroundColorIndex(style.backgroundColor);
  }
  if (has(categories, Panel::kTextColor))
    (void)panel.SetTextColorIndex(style.textColor);
  panel.Show(0);
}

// The panel's values of the categories; colour indexes travel as 16-bit values.
void readProperties(const Panel& panel, int categories, NoteStyle& style) {
  if (has(categories, Panel::kLinetype))
    style.linetype = panel.GetLinetypeName();
  if (has(categories, Panel::kLineWeight))
    style.lineWeight = panel.GetLineWeight();
  if (has(categories, Panel::kColor))
    style.color = static_cast<ColorIndex>(panel.GetColorIndex());
  if (has(categories, Panel::kBackground)) {
    style.drawBackground = panel.IsDrawBackground() ? 1 : 0;
    style.backgroundColor = static_cast<ColorIndex>(panel.GetBackgroundColorIndex());
  }
  if (has(categories, Panel::kTextColor))
    style.textColor = static_cast<ColorIndex>(panel.GetTextColorIndex());
}

}  // namespace

NotePanelScope::NotePanelScope(const NoteStore& store, NoteType type) {
  const int categories = panelCategories(type);
  const NotePropertyRecord record = store.RememberedProperties(type).value_or(NotePropertyRecord());
  if (Panel* panel = notePropertyPanel(); panel != nullptr)
    showProperties(*panel, categories, record.style);
}

NotePanelScope::NotePanelScope(int categories, const NoteStyle& style) {
  if (Panel* panel = notePropertyPanel(); panel != nullptr)
    showProperties(*panel, categories, style);
}

NoteStyle NotePanelStyle(int categories, NoteStyle style) {
  if (const Panel* panel = notePropertyPanel(); panel != nullptr)
    readProperties(*panel, categories, style);
  return style;
}

// Runs again from the destructor after an explicit call, so hiding twice has to be harmless. The
// destructor's call is what hides the panel when a run returns early.
void NotePanelScope::End() {
  if (Panel* panel = notePropertyPanel(); panel != nullptr)
    panel->Hide();
}

bool ApplyDefaultProperties(NoteStore& store, NoteType type, QXNoteBase* note) {
  NotePropertyRecord record;
  if (const Panel* panel = notePropertyPanel(); panel != nullptr)
    readProperties(*panel, panelCategories(type), record.style);
  NoteLinetypes linetypes;
  ApplyNoteStyle(record.style, *note, linetypes);
  store.RememberProperties(type, record);
  return true;
}
