// BvApDocManager: the open documents, the current one, locks, and the document life cycle.
#pragma once

#include <bvad/BvApDocument.h>
#include <bvad/BvErrorStatus.h>
#include <bvad/BvRxObject.h>

#include <memory>
#include <vector>

class BvDbDatabase;
class BvEdSSGetFilter;

// Every notification does nothing unless overridden.
class BvApDocManagerReactor : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvApDocManagerReactor);

public:
  // A document is being made; its database is read but it is not current yet.
  virtual void documentCreateStarted(BvApDocument* document);
  // The document has been made.
  virtual void documentCreated(BvApDocument* document);
  // The document is about to be destroyed (after the close notifications).
  virtual void documentToBeDestroyed(BvApDocument* document);
  // The document of that file (empty for a new drawing) has been destroyed.
  virtual void documentDestroyed(const wchar_t* fileName);
};

// Walks the documents open when it was made, in the order they were opened.
class BvApDocumentIterator {
public:
  explicit BvApDocumentIterator(std::vector<BvApDocument*> documents);
  bool done() const { return index_ >= documents_.size(); }
  void step() { ++index_; }
  BvApDocument* document() const { return done() ? nullptr : documents_[index_]; }

private:
  std::vector<BvApDocument*> documents_;
  std::size_t index_ = 0;
};

// Used on the user-interface thread. Messages go to the transcript as one line each.
class BvApDocManager : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvApDocManager);

public:
  BvApDocManager();
  ~BvApDocManager() override;

  // The document the editor works on, and the active one of the window: the same document.
  BvApDocument* curDocument() const;
  BvApDocument* mdiActiveDocument() const;
  // Makes the document current, and its database the working database.
  Bvad::ErrorStatus setCurDocument(BvApDocument* document);

  int documentCount() const;
  // The documents in the order they were opened.
  std::vector<BvApDocument*> documents() const;
  std::unique_ptr<BvApDocumentIterator> newBvApDocumentIterator() const;
  // The document of that file (the path as given or absolute), or null.
  BvApDocument* findDocument(const wchar_t* fileName) const;
  // The document whose drawing is database, or null (a database of no document).
  BvApDocument* document(const BvDbDatabase* database) const;

  // Locks the document (locks count and nest). globalCmdName, localCmdName and prompt are
  // kept for messages only. eLockViolation when an exclusive lock is asked while the
  // document is locked, or any lock while it is locked exclusively. Opening for write,
  // appending to and erasing in a document's database need a write lock (kWrite or
  // kExclusiveWrite) of that document; without one they are refused with eLockViolation and
  // reported as a programming error. The host holds a write lock itself while it sends
  // kLoadDwgMsg and kUnloadDwgMsg, during a save (beginSave to saveComplete or saveAborted),
  // the close notification (beginDocClose), the note-service callbacks and every command of
  // the document context; commands of the application context run unlocked.
  [[nodiscard]] Bvad::ErrorStatus lockDocument(BvApDocument* document,
                                               BvAp::DocLockMode mode = BvAp::kWrite,
                                               const wchar_t* globalCmdName = nullptr,
                                               const wchar_t* localCmdName = nullptr,
                                               bool prompt = true);
  // Releases the most recent lock; eNotApplicable when the document is not locked.
  Bvad::ErrorStatus unlockDocument(BvApDocument* document);

  // Adding a reactor twice adds it once. Reactors are not owned.
  void addReactor(BvApDocManagerReactor* reactor);
  void removeReactor(BvApDocManagerReactor* reactor);

  // The selection filters of a document, told before objects are added to its selections.
  Bvad::ErrorStatus addSSgetFilterInputContextReactor(BvApDocument* document,
                                                      BvEdSSGetFilter* filter);
  Bvad::ErrorStatus removeSSgetFilterInputContextReactor(BvApDocument* document,
                                                         BvEdSSGetFilter* filter);
  [[nodiscard]] bool hasSSgetFilterInputContextReactor(const BvApDocument* document,
                                                       const BvEdSSGetFilter* filter) const;

  // A new drawing: the host's default drawing, or a copy of the template file. The document
  // has no file name. Fires documentCreateStarted and documentCreated, makes it current and
  // its database the working database, and sends every module kLoadDwgMsg.
  [[nodiscard]] Bvad::ErrorStatus newDocument(const wchar_t* templateFile = nullptr,
                                              BvApDocument** document = nullptr);
  // Opens the drawing file as a new document, with the notifications of newDocument. A file
  // that cannot be read, or that is open already, gives one line and no document.
  [[nodiscard]] Bvad::ErrorStatus openDocument(const wchar_t* fileName, bool readOnly = false,
                                               BvApDocument** document = nullptr);
  // Writes the document's drawing to its own file: beginSave, the file, then saveComplete, or
  // saveAborted and one line when writing failed. A new drawing (no file name) or a read-only
  // one gives one line and eNotApplicable. A drawing read from a DXF is not written: beginSave
  // and saveComplete only, so that the modules save what they keep beside it.
  [[nodiscard]] Bvad::ErrorStatus saveDocument(BvApDocument* document);
  // The same to fileName, which becomes the document's file name; the document is no longer
  // read-only afterwards. A DXF drawing saved under another name is written in the host's
  // format; a .dxf name other than its own gives one line and eNotApplicable.
  [[nodiscard]] Bvad::ErrorStatus saveDocumentAs(BvApDocument* document, const wchar_t* fileName);
  // Closes without asking to save: the document becomes current, beginDocClose, kUnloadDwgMsg
  // to every module, documentToBeDestroyed, the document and its database are destroyed,
  // documentDestroyed; then the document current before (or the last one opened, or none)
  // becomes current. A lock still held is a programming error (it is dropped).
  Bvad::ErrorStatus closeDocument(BvApDocument* document);

  struct Impl;

private:
  Bvad::ErrorStatus adoptDocument(std::unique_ptr<BvApDocument::Impl> impl,
                                  BvApDocument** document);
  Bvad::ErrorStatus writeDocument(BvApDocument* document, const BvString& fileName);
  // A save of a DXF drawing to its own file: the save hooks run (the notes are saved), the DXF
  // is not written.
  Bvad::ErrorStatus writeNotesOnly(BvApDocument* document, const BvString& fileName);

  std::unique_ptr<Impl> impl_;
};

// The host's document manager.
[[nodiscard]] BvApDocManager* bvDocManagerPtr();
