// QXNoteVoice: a voice note: a picture note whose first file is a recording of some seconds.
#pragma once

#include <noteobject/QXNotePictrue.h>

#include <cstdint>

class QXNOTEOBJECT_API QXNoteVoice : public QXNotePictrue {
  BVRX_DECLARE_MEMBERS(QXNoteVoice);

public:
  QXNoteVoice();
  ~QXNoteVoice() override;

  // The length of the recording in whole seconds.
  std::uint16_t GetSeconds() const;
  void SetSeconds(std::uint16_t seconds);

  // The recording: the first file, empty when the note has none.
  BvString GetVoiceFile() const;

  void worldDraw(BvGiWorldDraw& draw) const override;
  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  std::uint16_t seconds_ = 0;
};
