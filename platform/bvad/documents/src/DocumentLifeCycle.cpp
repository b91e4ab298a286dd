// Making, opening, saving and closing documents, with their notifications.
#include <bvad/BvApDocManager.h>

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbUndo.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEditor.h>
#include <bvad/BvProgrammingError.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvRxModuleMessenger.h>
#include <bvad/BvUtf8.h>

#include <db/BvDbWriteLock.h>
#include <documents/DocumentImpl.h>
#include <documents/HostDocumentLock.h>

#include "DocManagerImpl.h"

#include <cctype>
#include <filesystem>

namespace bvad_documents {

// Gives a file one spelling, so that findDocument can compare names as text. It works on the path
// alone: the file need not exist, and symbolic links are not followed. With /plans as the working
// directory, "a/../b.dwg" becomes "/plans/b.dwg". If no absolute path can be made, the name as
// given is normalised instead.
BvString absoluteFileName(const wchar_t* fileName) {
  std::error_code error;
  const std::filesystem::path path(bvToUtf8(fileName));
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return bvFromUtf8((error ? path : absolute).lexically_normal().string());
}

}  // namespace bvad_documents

namespace {

using bvad_documents::absoluteFileName;

bool isBlank(const wchar_t* text) { return text == nullptr || *text == L'\0'; }

// Reads a drawing file into a new database; prints one line and answers null when it cannot.
// A DXF's line about what did not come across is printed too.
std::unique_ptr<BvDbDatabase> readDrawing(const BvString& fileName, Bvad::ErrorStatus& status) {
  // Made with false, unlike the drawing newDocument makes without a file, since the content comes
  // from readDwgFile.
  auto database = std::make_unique<BvDbDatabase>(false);
  BvString error;
  BvString notices;
  status = database->readDwgFile(fileName.c_str(), &error, &notices);
  if (status != Bvad::eOk) {
    bvutPrintf(L"\n%ls", error.c_str());
    return nullptr;
  }
  if (!notices.empty())
    bvutPrintf(L"\n%ls", notices.c_str());
  return database;
}

bool hasDxfExtension(const BvString& fileName) {
  std::string extension = std::filesystem::path(bvToUtf8(fileName)).extension().string();
  // The cast to unsigned char is needed because bytes of a UTF-8 name may be negative as char, for
  // which tolower is undefined. "Plan.DXF" gives ".dxf".
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".dxf";
}

}  // namespace

Bvad::ErrorStatus BvApDocManager::newDocument(const wchar_t* templateFile,
                                              BvApDocument** document) {
  // Cleared first, so that the caller holds null after any early return.
  if (document != nullptr)
    *document = nullptr;
  std::unique_ptr<BvDbDatabase> database;
  if (isBlank(templateFile)) {
    database = std::make_unique<BvDbDatabase>(true);
  } else {
    Bvad::ErrorStatus status = Bvad::eOk;
    database = readDrawing(absoluteFileName(templateFile), status);
    if (database == nullptr)
      return status;
  }
  // The file name stays empty even when a template was read, so saveDocument asks for a name and
  // does not write over the template.
  auto impl = std::make_unique<BvApDocument::Impl>();
  impl->database = std::move(database);
  return adoptDocument(std::move(impl), document);
}

Bvad::ErrorStatus BvApDocManager::openDocument(const wchar_t* fileName, bool readOnly,
                                               BvApDocument** document) {
  if (document != nullptr)
    *document = nullptr;
  if (isBlank(fileName)) {
    bvutPrintf(L"\nNo drawing file given.");
    return Bvad::eInvalidInput;
  }
  const BvString path = absoluteFileName(fileName);
  // Checked before the file is read; two documents of one file would overwrite each other's saves.
  if (findDocument(path.c_str()) != nullptr) {
    bvutPrintf(L"\nThe drawing \"%ls\" is open already.", path.c_str());
    return Bvad::eDuplicateKey;
  }
  Bvad::ErrorStatus status = Bvad::eOk;
  std::unique_ptr<BvDbDatabase> database = readDrawing(path, status);
  if (database == nullptr)
    return status;
  auto impl = std::make_unique<BvApDocument::Impl>();
  impl->database = std::move(database);
  impl->fileName = path;
  impl->readOnly = readOnly;
  return adoptDocument(std::move(impl), document);
}

Bvad::ErrorStatus BvApDocManager::adoptDocument(std::unique_ptr<BvApDocument::Impl> impl,
                                                BvApDocument** document) {
  // The constructor is private, so make_unique cannot call it; the manager can, as a friend.
  impl_->documents.push_back(std::unique_ptr<BvApDocument>(new BvApDocument(std::move(impl))));
  BvApDocument* created = impl_->documents.back().get();
  // Set before any reactor or module hears of the document, so that their writes are checked too.
  // The lambda may keep the plain pointer because the document owns the database that holds the
  // lambda.
  bvdb_internal::requireWriteLock(*created->database(), [created] {
    const BvAp::DocLockMode mode = created->lockMode();
    return mode == BvAp::kWrite || mode == BvAp::kExclusiveWrite;
  });
  // The host holds no lock during these two rounds, so a reactor that writes to the drawing must
  // lock the document itself.
  impl_->notifyReactors([created](BvApDocManagerReactor& r) { r.documentCreateStarted(created); });
  impl_->notifyReactors([created](BvApDocManagerReactor& r) { r.documentCreated(created); });
  (void)setCurDocument(created);
  {
    // Without this lock, mayWrite would refuse what the modules write to the drawing as they load.
    const bvad_documents::HostDocumentLock lock(created);
    BvRxModuleMessenger::sendToAll(BvRx::kLoadDwgMsg);
  }
  // What the modules did on loading (their notes brought back) is no change of the user's.
  if (impl_->isOpen(created))
    created->database()->resetChangeCount();
  // A module may have closed the document while it was told. The caller then gets null together
  // with eOk, so it must test the pointer as well as the status.
  if (document != nullptr)
    *document = impl_->isOpen(created) ? created : nullptr;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvApDocManager::saveDocument(BvApDocument* document) {
  if (!impl_->isOpen(document))
    return Bvad::eInvalidInput;
  const BvApDocument::Impl& inside = document->impl();
  if (inside.fileName.empty()) {
    bvutPrintf(L"\nThe drawing has no file name yet: save it under a name.");
    return Bvad::eNotApplicable;
  }
  if (inside.readOnly) {
    bvutPrintf(L"\nThe drawing \"%ls\" is open read-only.", inside.fileName.c_str());
    return Bvad::eNotApplicable;
  }
  // Reached after the read-only test, so a read-only DXF does not get as far as the save hooks.
  if (document->database()->isDxfDrawing())
    return writeNotesOnly(document, inside.fileName);
  return writeDocument(document, inside.fileName);
}

Bvad::ErrorStatus BvApDocManager::saveDocumentAs(BvApDocument* document, const wchar_t* fileName) {
  if (!impl_->isOpen(document))
    return Bvad::eInvalidInput;
  if (isBlank(fileName)) {
    bvutPrintf(L"\nNo drawing file given.");
    return Bvad::eInvalidInput;
  }
  const BvString path = absoluteFileName(fileName);
  // Finding the document itself is no conflict: a drawing may be saved under the name it has.
  if (const BvApDocument* other = findDocument(path.c_str());
      other != nullptr && other != document) {
    bvutPrintf(L"\nThe drawing \"%ls\" is open in another document.", path.c_str());
    return Bvad::eDuplicateKey;
  }
  BvDbDatabase* database = document->database();
  // Must come before the extension test, which would refuse a DXF drawing's own name. For a
  // drawing read from plan.dxf, saving to plan.dxf runs the hooks alone, copy.dxf is refused, and
  // plan.dwg is written.
  if (database->isDxfDrawing() && path == document->impl().fileName)
    return writeNotesOnly(document, path);
  if (hasDxfExtension(path)) {
    bvutPrintf(L"\nThe viewer writes no DXF: save the drawing under a .dwg name.");
    return Bvad::eNotApplicable;
  }
  const Bvad::ErrorStatus status = writeDocument(document, path);
  // The new name is taken over after the write has succeeded, so a failed save leaves the name and
  // the read-only mark as they were. During the save the hooks get the new name as an argument,
  // while fileName() still gives the old one.
  if (status == Bvad::eOk) {
    document->impl().fileName = path;
    document->impl().readOnly = false;
  }
  return status;
}

Bvad::ErrorStatus BvApDocManager::writeDocument(BvApDocument* document, const BvString& fileName) {
  BvDbDatabase* database = document->database();
  // Held to the end of the function, so that reactors can change the drawing both before and after
  // it is written.
  const bvad_documents::HostDocumentLock lock(document);
  // What the save hooks change around the write (notes taken out and put back) is no undo.
  const BvDbUndoSuspend notUndoable(database);
  bvedEditor()->notifyReactors(
      [&](BvEditorReactor& reactor) { reactor.beginSave(database, fileName.c_str()); });
  BvString error;
  // Stands between the two rounds of hooks: what beginSave changes goes into the file, what
  // saveComplete changes does not.
  const Bvad::ErrorStatus status = database->saveAs(fileName.c_str(), &error);
  // A failed save returns before the change count and the changesDiscarded mark are reset, so the
  // changes still count as unsaved.
  if (status != Bvad::eOk) {
    bvutPrintf(L"\n%ls", error.c_str());
    bvedEditor()->notifyReactors([&](BvEditorReactor& reactor) { reactor.saveAborted(database); });
    return status;
  }
  bvedEditor()->notifyReactors(
      [&](BvEditorReactor& reactor) { reactor.saveComplete(database, fileName.c_str()); });
  // The drawing on disk is what is in memory now, whatever the save hooks did around it.
  database->resetChangeCount();
  document->impl().changesDiscarded = false;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvApDocManager::writeNotesOnly(BvApDocument* document, const BvString& fileName) {
  BvDbDatabase* database = document->database();
  const bvad_documents::HostDocumentLock lock(document);
  bvedEditor()->notifyReactors(
      [&](BvEditorReactor& reactor) { reactor.beginSave(database, fileName.c_str()); });
  // Follows beginSave at once with the same arguments, so reactors that pair the two see the order
  // they know from writeDocument.
  bvedEditor()->notifyReactors(
      [&](BvEditorReactor& reactor) { reactor.saveComplete(database, fileName.c_str()); });
  database->resetChangeCount();
  document->impl().changesDiscarded = false;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvApDocManager::closeDocument(BvApDocument* document) {
  if (!impl_->isOpen(document))
    return Bvad::eInvalidInput;
  // Null when the closing document is itself the current one. With A, B and C open in that order,
  // closing A while B is current goes back to B, and closing B while it is current goes on to C.
  BvApDocument* const previous = impl_->current != document ? impl_->current : nullptr;
  // The closing document is current while it is told, so that the notifications and the
  // modules' message 4 see it as the current document and its database as the working one.
  (void)setCurDocument(document);
  BvDbDatabase* database = document->database();
  {
    // Lets the reactors and modules write a last time. Its scope ends before the locks are counted
    // below, so that the host's own lock is not reported as one left held.
    const bvad_documents::HostDocumentLock lock(document);
    bvedEditor()->notifyReactors([database](BvEditorReactor& r) { r.beginDocClose(database); });
    BvRxModuleMessenger::sendToAll(BvRx::kUnloadDwgMsg);
  }
  impl_->notifyReactors(
      [document](BvApDocManagerReactor& r) { r.documentToBeDestroyed(document); });
  // Copied, because documentDestroyed needs the name after the document is gone.
  const BvString fileName = document->impl().fileName;
  if (document->lockCount() > 0)
    bvReportProgrammingError("document " + bvToUtf8(fileName) + " closed while locked " +
                             std::to_string(document->lockCount()) + " times");
  (void)setCurDocument(nullptr);
  // The current document and the working database were set to null just before, so neither points
  // at what is destroyed here. The document pointer must not be read through after this.
  std::erase_if(impl_->documents, [document](const auto& open) { return open.get() == document; });
  impl_->notifyReactors(
      [&fileName](BvApDocManagerReactor& r) { r.documentDestroyed(fileName.c_str()); });
  // Chosen after the reactors have been told, so they hear documentDestroyed while no document is
  // current. When the last document closes, next stays null and there is no working database.
  BvApDocument* next = previous;
  if (next == nullptr && !impl_->documents.empty())
    next = impl_->documents.back().get();
  (void)setCurDocument(next);
  return Bvad::eOk;
}
