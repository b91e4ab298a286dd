// QXNoteBase: what every annotation note carries: its ID, user number, colours, sizes,
// background, text style and the note version it was written with.
#pragma once

#include <noteobject/EVersionStatus.h>
#include <noteobject/NoteObjectExport.h>

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

#include <cstdint>

// Setters need write access and getters read access on a database-resident note (the host
// reports a programming error otherwise). Doubles and points that are not finite are ignored
// by the setters, so that a note always files and reads back.
class QXNOTEOBJECT_API QXNoteBase : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(QXNoteBase);

public:
  QXNoteBase();
  ~QXNoteBase() override;

  // The note's ID text, a decimal number that identifies it in the drawing and its data file.
  BvString GetID() const;
  void SetID(const BvString& id);

  std::int64_t GetUserID() const;
  void SetUserID(std::int64_t userId);

  std::uint16_t GetTextColorIndex() const;
  virtual void SetTextColorIndex(std::uint16_t colorIndex);

  // The colour of the background (hatch) behind the note, and of a media note's marker.
  std::uint16_t GetHatchColorIndex() const;
  void SetHatchColorIndex(std::uint16_t colorIndex);

  // Drawing units; 3.5 for a new note. Scaled with the note.
  double GetTextSize() const;
  void SetTextSize(double textSize);

  // 4.0 for a new note; not scaled with the note.
  double GetLineWeight() const;
  void SetLineWeight(double lineWeight);
  // The host's way to the same line weight: eInvalidInput, and no change, for a value that is
  // negative or not finite.
  Bvad::ErrorStatus setLineWeight(double lineWeight) override;

  bool IsDrawBackgroud() const;
  void SetDrawBackgroud(bool drawBackground);

  // A text style record or the null id; eInvalidInput (and no change) for any other id.
  BvDbObjectId GetTextStyle() const;
  Bvad::ErrorStatus SetTextStyle(BvDbObjectId textStyleId);

  // The note version that the note's data file gave; 1 for a new note.
  int GetVersionInJson() const;
  void SetVersionInJson(int version);

  // The note version of the running note module: 1, or the host setting
  // "NoteModule/Version" when that is higher.
  virtual int GetObjectVersion() const;
  // kVersionStatusNeedsNewerModule when the version in the data file is above
  // GetObjectVersion(), otherwise kVersionStatusCurrent.
  virtual EVersionStatus GetVersionStatus() const;

  // Scales the text size; eInvalidInput (and no change) for a transformation that is not a
  // similarity in plan view (a collapse, a stretch, or entries that are not finite), or whose
  // result would not be finite.
  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  // Puts the note on the note layer when the database has that layer.
  void appendedToDatabase() override;

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  // Whether every number transformBy changes stays finite; each class adds its own members.
  virtual bool StaysFiniteUnder(const BvGeMatrix3d& transform) const;

private:
  BvString id_;
  std::int64_t userId_ = 0;
  std::uint16_t textColorIndex_ = 0;
  std::uint16_t hatchColorIndex_ = 0;
  double textSize_ = 3.5;
  double lineWeight_ = 4.0;
  bool drawBackground_ = false;
  BvDbObjectId textStyleId_;
  int versionInJson_ = 1;
};
