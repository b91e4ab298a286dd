// The host's viewer service, which the setting "ViewerService/Enabled" can switch off, its
// drawing list, the notes-hidden state and the remembered selection choice.
#include <bvad/BvHostSettings.h>
#include <bvad/QxGlSystem.h>

#include <QString>

namespace {

// Hands out the viewer service and, through it, the note service, as long as both the flag held in
// memory and the host setting allow it. Both switches are consulted on each request, so a caller
// asks again rather than assuming that an earlier answer still holds. The drawing list keeps its
// listed drawings and its media-only names in separate containers, and changing one leaves the
// other alone.
constexpr char kViewerServiceSettingKey[] = "ViewerService/Enabled";

// Anything but "off" in any letter case or "0" counts as on: " OFF " switches the service off,
// while "false" or an empty value leaves it on.
bool viewerServiceSettingIsOn() {
  const QString value =
      QString::fromStdString(BvHostSettings::instance().value(kViewerServiceSettingKey)).trimmed();
  return value.compare(QStringLiteral("off"), Qt::CaseInsensitive) != 0 &&
         value != QStringLiteral("0");
}

bool g_notesHidden = false;
int g_selectEntType = 0;

}  // namespace

CQxGlSystem* CQxGlSystem::instance() {
  static CQxGlSystem system;
  return &system;
}

CQxViewerService* CQxGlSystem::viewerService() {
  if (!enabled_ || !viewerServiceSettingIsOn())
    return nullptr;
  return &viewerService_;
}

void CQxGlSystem::setViewerServiceEnabled(bool enabled) { enabled_ = enabled; }

CQxNoteService* bvNoteService() {
  // Null whenever the viewer service is switched off, so callers check the result before use.
  CQxViewerService* service = CQxGlSystem::instance()->viewerService();
  return service != nullptr ? &service->noteService() : nullptr;
}

void bvapHideQXNotes(bool hide) { g_notesHidden = hide; }

bool bvapIsHideQXNotes() { return g_notesHidden; }

// Reads into value when write is false and stores value when it is true; storing 3 returns false
// and keeps the earlier choice.
bool noteModuleSelectEntType(bool write, int& value) {
  if (!write) {
    value = g_selectEntType;
    return true;
  }
  if (value < 0 || value > 2)
    return false;
  g_selectEntType = value;
  return true;
}

const CQxProjectDrawing* CQxDrawingList::FindProjectDrawing(const BvString& name, int kind) const {
  // The result points at the stored entry and is no longer valid once SetProjectDrawing erases
  // that name and kind.
  const auto found = projectDrawings_.find({name, kind});
  return found != projectDrawings_.end() ? &found->second : nullptr;
}

bool CQxDrawingList::IsMediaOnlyDrawing(const BvString& name) const {
  return mediaOnly_.contains(name);
}

void CQxDrawingList::SetProjectDrawing(const BvString& name, int kind, bool listed) {
  if (listed)
    projectDrawings_[{name, kind}] = CQxProjectDrawing{name, kind};
  else
    projectDrawings_.erase({name, kind});
}

void CQxDrawingList::SetMediaOnlyDrawing(const BvString& name, bool mediaOnly) {
  if (mediaOnly)
    mediaOnly_.insert(name);
  else
    mediaOnly_.erase(name);
}
