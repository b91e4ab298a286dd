// BvDbDatabase: one drawing: its objects, tables, layouts, reactors and file.
#pragma once

#include <bvad/BvDb.h>
#include <bvad/BvDbHandle.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvErrorStatus.h>
#include <bvad/BvString.h>

#include <memory>

class BvDbBlockTable;
class BvDbDatabaseReactor;
class BvDbDictionary;
class BvDbLayerTable;
class BvDbLinetypeTable;
class BvDbObject;
class BvDbTextStyleTable;

// The database owns its resident objects and deletes them with itself; destroying a database
// while objects of it are open is a programming error.
class BvDbDatabase {
public:
  // With buildDefaultDrawing a new drawing: the block records "*Model_Space" and
  // "*Paper_Space", the layouts "Model" and "Layout1", the layer "0", the linetypes "ByBlock",
  // "ByLayer" and "Continuous" and the text style "Standard", in the current file version.
  // Without, an empty database to read a drawing file into.
  explicit BvDbDatabase(bool buildDefaultDrawing = true);
  ~BvDbDatabase();
  BvDbDatabase(const BvDbDatabase&) = delete;
  BvDbDatabase& operator=(const BvDbDatabase&) = delete;

  BvDbObjectId blockTableId() const;
  BvDbObjectId layerTableId() const;
  BvDbObjectId linetypeTableId() const;
  BvDbObjectId textStyleTableId() const;
  BvDbObjectId layoutDictionaryId() const;

  // Open the table; the caller closes it.
  [[nodiscard]] Bvad::ErrorStatus getBlockTable(BvDbBlockTable*& table, BvDb::OpenMode mode);
  [[nodiscard]] Bvad::ErrorStatus getLayerTable(BvDbLayerTable*& table, BvDb::OpenMode mode);
  [[nodiscard]] Bvad::ErrorStatus getLinetypeTable(BvDbLinetypeTable*& table, BvDb::OpenMode mode);
  [[nodiscard]] Bvad::ErrorStatus getTextStyleTable(BvDbTextStyleTable*& table,
                                                    BvDb::OpenMode mode);
  [[nodiscard]] Bvad::ErrorStatus getLayoutDictionary(BvDbDictionary*& dictionary,
                                                      BvDb::OpenMode mode);

  // The current layout and the block table record new entities go to (the current space).
  BvDbObjectId currentLayoutId() const;
  BvDbObjectId currentSpaceId() const;
  // The layer "0" and the linetype "ByLayer".
  BvDbObjectId layerZeroId() const;
  BvDbObjectId byLayerLinetypeId() const;

  // The id of the object with that handle. When there is none: with createIfNotFound, an id
  // reserved for that handle (opening it fails with eKeyNotFound); otherwise eKeyNotFound.
  [[nodiscard]] Bvad::ErrorStatus getBvDbObjectId(BvDbObjectId& id, bool createIfNotFound,
                                                  const BvDbHandle& handle);
  // The next handle new objects get.
  BvDbHandle handseed() const;

  // The drawing's linetype scale: every dash is drawn this many times its length. eInvalidInput
  // for one that is not positive or not finite.
  double ltscale() const;
  Bvad::ErrorStatus setLtscale(double scale);
  // Whether the dashes of what a layout's viewports show keep their paper lengths (on, the
  // default) or are scaled with each viewport's view.
  bool psltscale() const;
  void setPsltscale(bool paperLengths);
  // Whether lines are drawn with their line weights; false draws every line thinnest.
  bool lineWeightDisplay() const;
  void setLineWeightDisplay(bool display);

  // The drawing's identity, each a GUID in braces and upper case ("{0F1E...}"), empty when the
  // drawing has none: its fingerprint stays the same under every name it is saved as, its
  // revision is new at every save in the host's format. A drawing gets both at its first save;
  // a DXF has those of its header, or none.
  const BvString& fingerprintGuid() const;
  const BvString& revisionGuid() const;

  // The changes since the drawing was read or made, or since the last reset: objects appended,
  // closed after a change, erased or unerased. The document manager resets it once the modules
  // have had a drawing's load message and after each save, so that a drawing is modified only
  // by what the user did since.
  int changeCount() const;
  // Those of the changes that changed objects of the host's own classes (the drawing itself),
  // not objects of a class a module brought (its notes).
  int drawingChangeCount() const;
  // Resets both counts.
  void resetChangeCount();

  void addReactor(BvDbDatabaseReactor* reactor);
  void removeReactor(BvDbDatabaseReactor* reactor);

  // Reads a drawing file into this database, which must be empty (built without the default
  // drawing). On failure the database stays empty, errorMessage (when given) gets one line
  // naming the file and what is wrong, and the status tells the kind: eFileNotFound,
  // eFileAccessErr, eBadDwgFile, or eInvalidInput for a database that is not empty. A DXF (told
  // by its content) is converted by the importer of BvDxfImport.h; notices (when given) then
  // gets the lines to show about what did not come across, or is left empty.
  [[nodiscard]] Bvad::ErrorStatus readDwgFile(const wchar_t* path, BvString* errorMessage = nullptr,
                                              BvString* notices = nullptr);
  // Writes the drawing to path in its original file version: through a temporary file in the
  // same folder, synced and renamed over path. On failure nothing on disk changes and
  // errorMessage gets one line. On success path becomes the drawing's file name.
  [[nodiscard]] Bvad::ErrorStatus saveAs(const wchar_t* path, BvString* errorMessage = nullptr);

  // The file the drawing was read from; empty for a new drawing.
  const wchar_t* originalFileName() const;
  // The version of the file it was read from; kDwgCurrentVersion for a new drawing.
  BvDb::BvDbDwgVersion originalFileVersion() const;
  void setOriginalFileVersion(BvDb::BvDbDwgVersion version);
  // Whether the drawing was read from a DXF and not saved in the host's format since: the DXF
  // is never written, a save to its own name saves the notes only.
  bool isDxfDrawing() const;
  // The file last read or saved; succeeds with the empty name for a drawing never saved.
  Bvad::ErrorStatus getFilename(const wchar_t*& fileName) const;
  Bvad::ErrorStatus getFilename(BvString& fileName) const;

  struct Impl;

private:
  friend class BvDbDatabaseAccess;
  std::unique_ptr<Impl> impl_;
};
