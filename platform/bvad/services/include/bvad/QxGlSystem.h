// CQxGlSystem: the host's entry to its viewer service, which a host setting can make absent.
#pragma once

#include <bvad/BvString.h>
#include <bvad/QxNoteService.h>

#include <map>
#include <set>

// One drawing of the open project, by file name, and the kind of project file it is.
struct CQxProjectDrawing {
  BvString name;
  int kind = 0;
};

// The drawings the viewer knows about: those of the open project, and those in which only media
// notes may be selected. Names are compared exactly.
class CQxDrawingList {
public:
  // The project drawing of that name and kind; null when there is none.
  [[nodiscard]] const CQxProjectDrawing* FindProjectDrawing(const BvString& name, int kind) const;
  [[nodiscard]] bool IsMediaOnlyDrawing(const BvString& name) const;

  // What "@set projectdrawing" and "@set mediaonly" change.
  void SetProjectDrawing(const BvString& name, int kind, bool listed);
  void SetMediaOnlyDrawing(const BvString& name, bool mediaOnly);

  // The kind of the drawing files of a project.
  static constexpr int kProjectDrawingKind = 6;

private:
  std::map<std::pair<BvString, int>, CQxProjectDrawing> projectDrawings_;
  std::set<BvString> mediaOnly_;
};

class CQxProjectManager {
public:
  [[nodiscard]] bool IsProjectOpen() const { return projectOpen_; }
  void SetProjectOpen(bool open) { projectOpen_ = open; }

private:
  bool projectOpen_ = false;
};

class CQxViewerService {
public:
  CQxNoteService& noteService() { return noteService_; }
  CQxDrawingList* drawingList() { return &drawingList_; }
  CQxProjectManager* projectManager() { return &projectManager_; }

private:
  CQxNoteService noteService_;
  CQxDrawingList drawingList_;
  CQxProjectManager projectManager_;
};

class CQxGlSystem {
public:
  static CQxGlSystem* instance();

  // Null while the host setting "ViewerService/Enabled" is "off" or "0", or after
  // setViewerServiceEnabled(false).
  CQxViewerService* viewerService();
  void setViewerServiceEnabled(bool enabled);

private:
  CQxViewerService viewerService_;
  bool enabled_ = true;
};

// The note service when the viewer service exists, otherwise null.
CQxNoteService* bvNoteService();

// The notes-hidden state the host keeps for the module.
void bvapHideQXNotes(bool hide);
bool bvapIsHideQXNotes();

// The host's remembered answer for a selection that mixes notes and entities: 0 ask, 1 entities
// only, 2 notes only. With write false value receives it; with write true value becomes it
// (a value outside 0 to 2 is refused). True when done.
bool noteModuleSelectEntType(bool write, int& value);
