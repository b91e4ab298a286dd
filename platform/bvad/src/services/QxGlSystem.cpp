// The host's viewer service, which the setting "ViewerService/Enabled" can switch off,
// and the notes-hidden state.
#include <bvad/BvHostSettings.h>
#include <bvad/QxGlSystem.h>

#include <QString>

namespace {

// Hands out the viewer service of one process-wide object and keeps the notes-hidden flag apart
// from it. The service is given only while both the object's own switch and the host setting allow
// it; bvNoteService passes through the same gate, so callers of either must expect null.
constexpr char kViewerServiceSettingKey[] = "ViewerService/Enabled";

bool viewerServiceSettingIsOn() {
  // Only "0" and "off" in any case switch it off, so " Off " does, while an empty value leaves it
  // on.
  const QString value =
      QString::fromStdString(BvHostSettings::instance().value(kViewerServiceSettingKey)).trimmed();
  return value.compare(QStringLiteral("off"), Qt::CaseInsensitive) != 0 &&
         value != QStringLiteral("0");
}

bool g_notesHidden = false;

}  // namespace

CQxGlSystem* CQxGlSystem::instance() {
  static CQxGlSystem system;
  return &system;
}

CQxViewerService* CQxGlSystem::viewerService() {
  // The setting is read again on each call, so a change shows at the next request.
  if (!enabled_ || !viewerServiceSettingIsOn())
    return nullptr;
  return &viewerService_;
}

void CQxGlSystem::setViewerServiceEnabled(bool enabled) { enabled_ = enabled; }

CQxNoteService* bvNoteService() {
  CQxViewerService* service = CQxGlSystem::instance()->viewerService();
  return service != nullptr ? &service->noteService() : nullptr;
}

void bvapHideQXNotes(bool hide) { g_notesHidden = hide; }

bool bvapIsHideQXNotes() { return g_notesHidden; }
