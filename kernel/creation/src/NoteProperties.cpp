// The panel scope and the properties a new note receives.
#include <creation/NoteProperties.h>

#include <notekind/NoteKinds.h>
#include <store/NoteStore.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/QxGlSystem.h>

#include <cstdint>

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

// Colour indexes travel as 16-bit values.
std::int32_t colorIndex16(int index) { return static_cast<std::uint16_t>(index); }

void showProperties(Panel& panel, int categories, const NotePropertyRecord& record) {
  panel.SetCategories(categories);
  if (has(categories, Panel::kLinetype))
    (void)panel.SetLinetypeName(record.linetypeName);
  if (has(categories, Panel::kLineWeight))
    (void)panel.SetLineWeight(record.lineWeight);
  if (has(categories, Panel::kColor))
    (void)panel.SetColorIndex(record.colorIndex);
  if (has(categories, Panel::kBackground)) {
    panel.SetDrawBackground(record.drawBackground);
    if (record.drawBackground)
      (void)panel.SetBackgroundColorIndex(record.backgroundColorIndex);
  }
  if (has(categories, Panel::kTextColor))
    (void)panel.SetTextColorIndex(record.textColorIndex);
  panel.Show(0);
}

void readProperties(const Panel& panel, int categories, NotePropertyRecord& record) {
  if (has(categories, Panel::kLinetype))
    record.linetypeName = panel.GetLinetypeName();
  if (has(categories, Panel::kLineWeight))
    record.lineWeight = panel.GetLineWeight();
  if (has(categories, Panel::kColor))
    record.colorIndex = colorIndex16(panel.GetColorIndex());
  if (has(categories, Panel::kBackground)) {
    record.drawBackground = panel.IsDrawBackground();
    record.backgroundColorIndex = colorIndex16(panel.GetBackgroundColorIndex());
  }
  if (has(categories, Panel::kTextColor))
    record.textColorIndex = colorIndex16(panel.GetTextColorIndex());
}

}  // namespace

NotePanelScope::NotePanelScope(NoteType type) {
  const int categories = panelCategories(type);
  const NotePropertyRecord record =
      GetNoteStore().RememberedProperties(type).value_or(NotePropertyRecord());
  if (Panel* panel = notePropertyPanel(); panel != nullptr)
    showProperties(*panel, categories, record);
}

void NotePanelScope::End() {
  if (Panel* panel = notePropertyPanel(); panel != nullptr)
    panel->Hide();
}

bool ApplyDefaultProperties(NoteType type, QXNoteBase* note) {
  NotePropertyRecord record;
  if (const Panel* panel = notePropertyPanel(); panel != nullptr)
    readProperties(*panel, panelCategories(type), record);
  (void)note->setLinetype(record.linetypeName.c_str(), true);
  note->SetLineWeight(record.lineWeight);
  (void)note->setColorIndex(static_cast<std::uint16_t>(record.colorIndex), true);
  note->SetHatchColorIndex(static_cast<std::uint16_t>(record.backgroundColorIndex));
  note->SetTextColorIndex(static_cast<std::uint16_t>(record.textColorIndex));
  note->SetDrawBackgroud(record.drawBackground);
  GetNoteStore().RememberProperties(type, record);
  return true;
}
