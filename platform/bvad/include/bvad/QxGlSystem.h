// CQxGlSystem: the host's entry to its viewer service, which a host setting can make absent.
#pragma once

#include <bvad/QxNoteService.h>

class CQxViewerService {
public:
  CQxNoteService& noteService() { return noteService_; }

private:
  CQxNoteService noteService_;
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
