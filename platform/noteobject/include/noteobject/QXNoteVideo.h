// QXNoteVideo: a video note: a marker at a position, clips with their keys and comments,
// cover pictures and clip lengths.
#pragma once

#include <noteobject/QXNoteBase.h>

#include <bvad/BvArray.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

class QXNOTEOBJECT_API QXNoteVideo : public QXNoteBase {
  BVRX_DECLARE_MEMBERS(QXNoteVideo);

public:
  QXNoteVideo();
  ~QXNoteVideo() override;

  // Adds a clip (a local path) with its download key and comment; the three lists run index
  // for index.
  void AddFile(const BvString& path, const BvString& key, const BvString& comment);
  // Adds a cover picture (a local path); covers are a list of their own.
  void AddCoverFile(const BvString& path);
  // Adds a clip length in seconds (a value that is not finite is ignored); a list of its own.
  void AddFileSecond(double seconds);

  BvArray<BvString> GetAllFile() const;
  BvArray<BvString> GetAllFileKey() const;
  BvArray<BvString> GetAllCoverFile() const;
  BvArray<BvString> GetAllComments() const;
  BvArray<double> GetAllFileSecond() const;

  // Where the marker is, world coordinates.
  BvGePoint3d GetPosition() const;
  void SetPosition(const BvGePoint3d& position);

  Bvad::ErrorStatus transformBy(const BvGeMatrix3d& transform) override;
  Bvad::ErrorStatus getGripPoints(BvArray<BvGePoint3d>& grips) const override;
  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

protected:
  void setGripPoints(const BvArray<BvGePoint3d>& grips) override;
  bool StaysFiniteUnder(const BvGeMatrix3d& transform) const override;

private:
  BvArray<BvString> files_;
  BvArray<BvString> fileKeys_;
  BvArray<BvString> comments_;
  BvArray<BvString> coverFiles_;
  BvArray<double> fileSeconds_;
  BvGePoint3d position_;
};
